/*
 * Spawns a stationary enemy with a life bar and a death effect, and lets the keyboard strike it.
 * The controller creates a target, checks each frame whether it still lives, sends it damage
 * records as messages, and schedules a replacement once it is gone. The bar and the status text
 * only read the enemy's health. Objects are held through references that are tested for null at
 * use, because a target can go away between frames.
 */
#include "content/scenes/练习目标.h"

#include "game/core/消息.h"
#include "game/core/物理层.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/core/ui_widgets.h"
#include "game/core/伤害参数类.h"
#include "game/enemies/敌人属性.h"
#include "game/enemies/敌人死亡特效.h"
#include "game/player/玩家状态.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

constexpr eng::Vec3 kPlace{0, 5, 0};
constexpr float kBarWidth = 2.4f;
constexpr int kHit = 100;
constexpr int kLethal = 999999;
constexpr double kRespawn = 2.0;

/// Keeps the target's life bar in step with its health.
class 练习目标生命条 : public eng::Comp<练习目标生命条> {
 public:
  eng::Ref<敌人属性> 属性;
  eng::Ref<eng::Object> 填充;

  void on_late_frame() override {
    敌人属性* a = 属性.get();
    eng::Object* bar = 填充.get();
    if (!a || !bar) return;
    // A maximum of zero or less shows a full bar instead of dividing by it.
    float f = a->最大生命 > 0 ? static_cast<float>(a->生命) / static_cast<float>(a->最大生命) : 1.0f;
    f = eng::clamp01(f);
    bar->set_local_scale({f, 1, 1});
    // Scaling works about the centre, so the bar is shifted to keep its left edge in place. At f =
    // 0.25 it is 0.6 wide and its centre moves to -0.9, which leaves the left edge at -1.2, as
    // when full.
    bar->set_local_position({-kBarWidth * 0.5f * (1 - f), 1.5f, 0});
  }
};

/// Lets the death effect fade out instead of vanishing.
class 练习目标特效淡出 : public eng::Comp<练习目标特效淡出> {
 public:
  void on_first_run() override {
    if (敌人死亡特效* fx = object().get<敌人死亡特效>()) fx->start(fx->消失());
  }
};

eng::Object& 生成目标() {
  eng::Object& o = eng::create("练习目标");
  o.set_layer(物理层::生物);
  o.set_tag("敌人");
  o.set_position(kPlace);
  auto* body = o.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{2, 2}, eng::Color{0.85f, 0.30f, 0.25f, 1});
  body->outline_width = 0.08f;
  body->outline_color = eng::Color{0.2f, 0.05f, 0.05f, 1};
  auto* a = o.add<敌人属性>();
  a->生命 = 1000;
  a->基础移速 = 0;

  eng::Object& back = eng::create("生命条底", &o);
  back.set_local_position({0, 1.5f, 0});
  back.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{kBarWidth + 0.1f, 0.3f}, eng::Color{0.05f, 0.05f, 0.05f, 0.9f})
      ->sorting_order = 5;
  eng::Object& fill = eng::create("生命条", &o);
  fill.set_local_position({0, 1.5f, 0});
  fill.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{kBarWidth, 0.2f}, eng::Color{0.30f, 0.85f, 0.35f, 1})
      ->sorting_order = 6;
  auto* bar = o.add<练习目标生命条>();
  bar->属性 = eng::Ref<敌人属性>(a);
  bar->填充 = fill.ref();

  // Left behind where the target dies.
  eng::Object& fx = eng::create("死亡特效", &o);
  auto* ring = fx.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{3, 3}, eng::Color{1, 0.75f, 0.3f, 0.8f});
  ring->sorting_order = 4;
  auto* effect = fx.add<敌人死亡特效>();
  effect->生命周期 = 1;
  effect->spriteRenderer = eng::Ref<eng::SpriteRenderer>(ring);
  fx.add<练习目标特效淡出>();
  // Inactive while the target lives, so neither the ring nor its fade starts before the death.
  fx.set_active(false);
  return o;
}

/// H: a hit of 100 from the player's side; J: a lethal hit. A new target 2 s after a death.
class 练习目标控制 : public eng::Comp<练习目标控制> {
 public:
  eng::Ref<eng::Object> 目标;
  eng::Ref<eng::UiText> 状态;
  // True while a replacement is pending. Without it, each frame of the two-second wait would
  // schedule another target.
  bool 等待新目标 = false;

  void on_create() override { 目标 = 生成目标().ref(); }

  void on_frame() override {
    eng::Object* t = 目标.get();
    敌人属性* a = t ? t->get<敌人属性>() : nullptr;
    // A target may be gone in three ways: no object or enemy component, health already spent, or
    // an object marked for destruction but still reachable.
    const bool 存活 = a && !a->已死亡() && !t->destroyed_pending();
    if (存活) {
      if (eng::input().pressed(eng::Key::H)) 命中(*t, kHit);
      if (eng::input().pressed(eng::Key::J)) 命中(*t, kLethal);
    } else if (!等待新目标) {
      等待新目标 = true;
      after(kRespawn, [this] {
        目标 = 生成目标().ref();
        等待新目标 = false;
      });
    }
    刷新状态(存活 ? a : nullptr);
  }

 private:
  // The source object is left empty, so only the two Player values mark the hit as the player's.
  // Health is not written here; the receiver of the message applies the loss.
  static void 命中(eng::Object& t, int 伤害) {
    auto 记录 = std::make_shared<伤害参数类>(伤害, 伤害参数类型::物理伤害, eng::Ref<eng::Object>(),
                                          玩家状态::Player, t.ref(), 阵营::Player, t.position());
    eng::send(&t, 消息::生命变化, 记录);
  }

  void 刷新状态(const 敌人属性* a) {
    eng::UiText* text = 状态.get();
    if (!text) return;
    char 倍率[32];
    std::snprintf(倍率, sizeof 倍率, "%.2f", static_cast<double>(玩家状态::攻击力加成));
    const std::string 生命 =
        a ? "生命 " + std::to_string(a->生命) + " / " + std::to_string(a->最大生命) : std::string("已击毁, 2 秒后重现");
    text->text = "练习目标  " + 生命 + "   攻击倍率 " + 倍率 + "   [H] 命中 100   [J] 致命一击";
  }
};

}  // namespace

// The controller is added before its text exists, which works because 刷新状态 returns early on an
// empty reference.
void 放置练习目标() {
  eng::Object& ctl = eng::create("练习目标控制");
  auto* c = ctl.add<练习目标控制>();
  eng::Object* canvas = eng::find("Canvas");
  if (!canvas) canvas = &界面::画布("练习目标画布");
  eng::UiText& text = 界面::文字(*canvas, "练习目标状态", "", 界面::下, {0, 60}, {1600, 60}, 30, 界面::颜色::提示);
  c->状态 = eng::Ref<eng::UiText>(&text);
}

}  // namespace content
