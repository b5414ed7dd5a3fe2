#include "game/player/加载机型.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "game/core/游戏设置.h"

void 加载机型::on_create() {
  if (!脚本) 脚本 = eng::Ref<加载机型>(this);
  游戏设置::切换场景事件.add(this, this, [this](int i) { 场景加载完成(i); });
}

void 加载机型::on_destroy() {
  游戏设置::切换场景事件.remove(this, this);
  if (脚本.get() == this) 脚本.reset();
}

void 加载机型::加载() {
  ++加载次数;
  eng::Object& player = object();
  // 1 The player waits, inactive and emptied, for the run's scene.
  player.set_active(false);
  std::vector<eng::Object*> children;
  for (const auto& c : player.children())
    if (eng::Object* o = c.get()) children.push_back(o);
  for (eng::Object* o : children) eng::destroy(o);
  // 2 At the world origin, unrotated.
  player.set_position(eng::Vec3{0, 0, 0});
  player.set_angle(0);
  // Until the vehicles have their own templates, a plain hull stands in for
  // the chosen vehicle's model.
  eng::Object& model = eng::create("模型", &player);
  model.set_local_position({0, 0, 0});
  model.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{1.0f, 1.4f}, eng::Color{0.30f, 0.65f, 0.95f, 1})
      ->sorting_order = 5;
  eng::Object& turret = eng::create("炮塔", &model);
  turret.set_local_position({0, 0.15f, 0});
  turret.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.6f, 0.6f}, eng::Color{0.12f, 0.2f, 0.3f, 1})
      ->sorting_order = 6;
}

void 加载机型::场景加载完成(int index) {
  // The player takes part in run scenes: the loader switches it on when one has loaded.
  if (index > 1) object().set_active(true);
}
