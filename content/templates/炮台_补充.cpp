#include "content/templates/炮台_补充.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/sounds/音效.h"
#include "content/templates/炮台.h"
#include "content/templates/炮台_护盾.h"
#include "content/templates/子弹种类.h"
#include "engine/core/engine.h"
#include "engine/core/line_renderer.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/炮台_修复光线.h"
#include "game/combat/炮台_召唤无人机.h"
#include "game/combat/炮台_激光.h"
#include "game/combat/发射器音效.h"
#include "game/combat/炮台_维修站.h"
#include "game/core/消息.h"
#include "game/player/玩家状态.h"
#include "game/ui/播放音效.h"

namespace content {

void 替身无人机::on_first_run() {
  寻敌_ = std::make_shared<自动寻敌>(射程, std::vector<寻敌标签>{寻敌标签::敌人}, object().ref());
  const double 间隔 = 射击间隔 > 0 ? 射击间隔 : 1;
  every(间隔, 间隔, [this] { 射击(); });
}

void 替身无人机::on_frame() {
  eng::Object* p = 玩家状态::Player.get();
  if (!p) return;
  eng::Object& self = object();
  const eng::Vec2 d = p->position2() - self.position2();
  const float len = d.length();
  if (len <= 跟随距离 || len == 0) return;
  const float step = std::fmin(len - 跟随距离, 移动速度 * eng::dt());
  const eng::Vec2 to = self.position2() + d * (step / len);
  self.set_position(eng::Vec3{to.x, to.y, self.position().z});
}

eng::Object* 替身无人机::射击() {
  eng::Object* 模板 = 子弹.get();
  if (!模板 || !寻敌_) return nullptr;
  eng::Object& self = object();
  eng::Object* t = 寻敌_->寻找目标();
  if (!t) return nullptr;
  const eng::Vec2 d = t->position2() - self.position2();
  if (d.length() >= 射程) return nullptr;  // the side's priority target may be far away
  const float 角度 = std::atan2(-d.x, d.y) * 57.29577951f;
  eng::Object* b = eng::instantiate(*模板, self.position(), 角度);
  if (!b) return nullptr;
  eng::send(b, 消息::设置子弹伤害,
            std::make_shared<伤害参数类>(伤害, 类型, self.ref(), 玩家状态::Player, t->ref(), 阵营));
  return b;
}

namespace {

struct 激光等级 {
  const char* 名;
  int 伤害;
  float 半径, 伤害频率, 持续时间, 攻击频率;
  int 能量消耗;
};

struct 无人机行 {
  const char* 名;
  int 伤害;
  int 数量;
  eng::Color 颜色;
  int 能量消耗;
};

void 底座(eng::Builder& b, eng::Color c) {
  auto* s = b.root().add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.5f, 0.5f}, c);
  s->sorting_order = 20;
}

eng::LineRenderer* 线(eng::Builder& b, eng::Color c, float w) {
  auto* l = b.root().add<eng::LineRenderer>();
  l->color = c;
  l->width = w;
  l->sorting_order = 22;
  l->hide();
  return l;
}

void 定义激光() {
  static const 激光等级 表[] = {
      {"激光Lv1", 6, 6, 0.2f, 3, 3, 3},
      {"激光Lv2", 11, 6.5f, 0.2f, 3.5f, 2.8f, 4},
      {"激光Lv3", 20, 7, 0.18f, 4, 2.6f, 5},
      {"激光Lv4", 36, 7.5f, 0.16f, 4.5f, 2.4f, 6},
  };
  for (const 激光等级& l : 表)
    eng::define_template(std::string(k炮台路径) + l.名, [l](eng::Builder& b) {
      底座(b, {0.9f, 0.25f, 0.3f, 1});
      auto* k = b.root().add<炮台_激光>();
      k->伤害 = l.伤害;
      k->类型 = 伤害参数类型::能量伤害;
      k->能量消耗 = l.能量消耗;
      k->攻击半径 = l.半径;
      k->伤害频率 = l.伤害频率;
      k->持续时间 = l.持续时间;
      k->攻击频率 = l.攻击频率;
      k->寻敌标签组 = {寻敌标签::敌人, 寻敌标签::建筑};
      k->MylineRenderer = eng::Ref<eng::LineRenderer>(线(b, {1, 0.3f, 0.3f, 0.9f}, 0.12f));
      // The beam hums on the turret's own sound player.
      b.root().add<播放音效>()->播放销毁 = false;
      k->蓄力音效 = k音效_激光_蓄力;
      k->射线音效 = k音效_激光_射线;
    });
}

void 定义修复() {
  eng::define_template(std::string(k炮台路径) + "修复光线Lv1", [](eng::Builder& b) {
    底座(b, {0.3f, 0.9f, 0.4f, 1});
    auto* k = b.root().add<炮台_修复光线>();
    k->半径 = 10;
    k->治疗值 = 10;
    k->治疗间隔 = 1;
    k->线条 = eng::Ref<eng::LineRenderer>(线(b, {0.3f, 1, 0.5f, 0.8f}, 0.08f));
  });
  struct 站 {
    const char* 名;
    int 治疗值;
    float 治疗间隔, 半径;
  };
  static const 站 表[] = {{"维修站Lv1", 10, 1, 3}, {"维修站Lv2", 25, 0.8f, 4}};
  for (const 站& s : 表)
    eng::define_template(std::string(k炮台路径) + s.名, [s](eng::Builder& b) {
      底座(b, {0.35f, 0.8f, 0.9f, 1});
      auto* v = b.root().add<eng::Volume>(eng::Volume::circle(s.半径, true));
      auto* k = b.root().add<炮台_维修站>();
      k->治疗值 = s.治疗值;
      k->治疗间隔 = s.治疗间隔;
      k->coll = eng::Ref<eng::Volume>(v);
    });
}

void 定义无人机() {
  static const 无人机行 表[] = {
      {"战斗无人机MK1", 10, 1, {0.7f, 0.75f, 0.8f, 1}, 3},
      {"战斗无人机MK2", 18, 2, {0.8f, 0.85f, 0.95f, 1}, 4},
      {"维修无人机", 6, 1, {0.4f, 0.9f, 0.5f, 1}, 3},
      {"死神无人机", 30, 1, {0.45f, 0.2f, 0.5f, 1}, 5},
      {"冰蛋无人机", 12, 1, {0.6f, 0.85f, 1.0f, 1}, 4},
  };
  for (const 无人机行& r : 表) {
    const std::string 无人机 = std::string(k替身无人机路径) + r.名;
    eng::define_template(无人机, [r](eng::Builder& b) {
      auto* s = b.root().add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.3f, 0.3f}, r.颜色);
      s->sorting_order = 25;
      auto* d = b.root().add<替身无人机>();
      d->伤害 = r.伤害;
      d->子弹 = b.load(k普通子弹);
    });
    eng::define_template(std::string(k炮台路径) + r.名, [r, 无人机](eng::Builder& b) {
      底座(b, r.颜色);
      auto* k = b.root().add<炮台_召唤无人机>();
      k->能量消耗 = r.能量消耗;
      const eng::Ref<eng::Object> t = b.load(无人机);
      k->召唤物.assign(static_cast<size_t>(r.数量), t);
      b.root().add<播放音效>()->播放销毁 = false;
      b.root().add<发射器音效>(k音效_射击_中);
    });
  }
}

}  // namespace

void 定义_炮台_补充() {
  定义_炮台();  // every call: it installs the catalogue's upkeep lookup
  static bool done = false;
  if (done) return;
  done = true;
  定义_子弹种类();
  定义激光();
  定义修复();
  定义无人机();
  注册炮台模板_护盾();
}

}  // namespace content
