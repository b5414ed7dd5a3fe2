/*
 * Builds a small scene that exercises movement, triggers, routines, timers and UI, and counts what
 * happens. 建造演示 clears the shared counters g, then creates the arena, zones, beacon, vehicles and
 * screen; from there the components run by themselves and add to g. The status line reads g each
 * frame, the button adds vehicles through the same function as the start-up loop, and add_summary
 * exports the totals while this scene is current.
 */
#include "game/demo/demo.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/routine.h"
#include "engine/core/sprite.h"
#include "game/ui/界面构建.h"

namespace game::demo {
namespace {

// Half extents of the arena around the origin: x runs from −16 to 16, y from −8.5 to 8.5.
constexpr float kHalfW = 16, kHalfH = 8.5f;

struct Counters {
  int movers = 0, enters = 0, exits = 0, ticks = 0, pulses = 0, clicks = 0;
};
Counters g;

// A vehicle stand-in: drives straight and bounces off the arena's walls.
class 演示移动 : public eng::Comp<演示移动> {
 public:
  eng::Vec2 速度{2, 1};
  void on_frame() override {
    eng::Object& o = object();
    eng::Vec2 p = o.position2() + 速度 * eng::dt();
    if (p.x > kHalfW || p.x < -kHalfW) 速度.x = -速度.x;
    if (p.y > kHalfH || p.y < -kHalfH) 速度.y = -速度.y;
    o.set_position(p);
    // Taken from the velocity after any flip, so the box points along its new course at once.
    o.set_angle(eng::angle_of_up(速度));
  }
};

// A zone that lights up while anything is inside it.
class 演示区域 : public eng::Comp<演示区域> {
 public:
  eng::Color 平时{0.20f, 0.35f, 0.30f, 0.55f};
  eng::Color 有人{0.35f, 0.95f, 0.55f, 0.85f};
  // A count, not a flag: with two vehicles inside, one leaving gives 1 and the zone stays lit.
  int 内部数量 = 0;
  void on_trigger_enter(eng::Volume&, eng::Volume&) override {
    ++内部数量;
    ++g.enters;
    刷新();
  }
  void on_trigger_exit(eng::Volume&, eng::Volume&) override {
    // An exit without a matching enter leaves the count at 0 instead of making it negative.
    if (内部数量 > 0) --内部数量;
    ++g.exits;
    刷新();
  }
  void 刷新() {
    if (auto* s = object().get<eng::SpriteRenderer>()) s->color = 内部数量 > 0 ? 有人 : 平时;
  }
};

// A beacon that pulses on a timed routine.
class 演示脉冲 : public eng::Comp<演示脉冲> {
 public:
  void on_first_run() override { start(脉冲()); }
  // One cycle lasts a second, half enlarged and half normal, and is counted once, as it swells.
  eng::Routine 脉冲() {
    for (;;) {
      object().set_local_scale({1.6f, 1.6f, 1});
      ++g.pulses;
      co_await eng::wait(0.5);
      object().set_local_scale({1, 1, 1});
      co_await eng::wait(0.5);
    }
  }
};

// Shows the seconds since the demo began, on a one-second timer.
class 演示计时 : public eng::Comp<演示计时> {
 public:
  eng::Ref<eng::UiText> 文字;
  eng::Ref<eng::UiText> 状态;
  void on_first_run() override {
    every(1.0, 1.0, [this] {
      ++g.ticks;
      if (auto* t = 文字.get()) t->text = "计时: " + std::to_string(g.ticks) + " 秒";
    });
  }
  void on_frame() override {
    if (auto* s = 状态.get())
      s->text = "战车 " + std::to_string(g.movers) + " 辆 · 进入区域 " + std::to_string(g.enters) + " 次 · 离开 " +
                std::to_string(g.exits) + " 次";
  }
};

eng::Color 随机颜色() {
  auto& r = eng::rng();
  return {r.range(0.4f, 1.0f), r.range(0.3f, 0.8f), r.range(0.2f, 0.6f), 1};
}

void 增加战车() {
  auto& r = eng::rng();
  // Uses the count before it is raised below, so the first vehicle is number 0.
  eng::Object& o = eng::create("战车" + std::to_string(g.movers));
  o.set_position(eng::Vec2{r.range(-kHalfW, kHalfW), r.range(-kHalfH, kHalfH)});
  // Kinematic, since 演示移动 sets the position itself.
  o.add<eng::Body>()->kinematic = true;
  o.add<eng::Volume>(eng::Volume::circle(0.6f));
  auto* s = o.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{0.9f, 1.3f}, 随机颜色());
  s->sorting_order = 2;
  eng::Object& turret = eng::create("炮塔", &o);
  // Relative to the vehicle, its parent, so the turret rides and turns with it.
  turret.set_local_position({0, 0.2f, 0});
  turret.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.6f, 0.6f}, eng::Color{0.15f, 0.15f, 0.18f, 1})
      ->sorting_order = 3;
  auto* m = o.add<演示移动>();
  m->速度 = eng::Vec2{r.range(-4.f, 4.f), r.range(-3.f, 3.f)};
  // Replaces a draw that would barely move: (0.5, 0.5) has a squared length of 0.5 and becomes (2,
  // 1.5).
  if (m->速度.sq_length() < 1) m->速度 = {2, 1.5f};
  ++g.movers;
}

void 建造演示() {
  // Has to come before the vehicles are added, since each one raises g.movers.
  g = {};
  eng::camera().position = {0, 0, -10};
  eng::camera().size = 10;

  // Arena floor and walls.
  eng::create("地面").add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{2 * kHalfW + 2, 2 * kHalfH + 2},
                                                eng::Color{0.11f, 0.13f, 0.15f, 1})
      ->sorting_order = -10;
  // Four trigger zones that change colour while something is inside.
  const eng::Vec2 zones[] = {{-9, 4}, {9, 4}, {-9, -4}, {9, -4}};
  for (int i = 0; i < 4; ++i) {
    eng::Object& z = eng::create("区域" + std::to_string(i));
    z.set_position(zones[i]);
    z.add<eng::Volume>(eng::Volume::box({6, 4}, true));
    // The same colour as 平时, because 刷新 recolours a zone only on an enter or exit.
    z.add<eng::SpriteRenderer>(eng::SpriteShape::Box, eng::Vec2{6, 4}, eng::Color{0.20f, 0.35f, 0.30f, 0.55f})
        ->sorting_order = -5;
    z.add<演示区域>();
  }
  eng::Object& beacon = eng::create("信标");
  beacon.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{1.2f, 1.2f}, eng::Color{0.95f, 0.35f, 0.25f, 1});
  beacon.add<演示脉冲>();
  for (int i = 0; i < 12; ++i) 增加战车();

  // The screen: a title, a clock, a status line and a button with Chinese text.
  eng::Object& canvas = 界面::画布("画布");
  界面::图片(canvas, "标题栏", 界面::上, {0, -60}, {1920, 120}, eng::Color{0.05f, 0.05f, 0.07f, 0.85f});
  界面::文字(canvas, "标题", "钢铁蜂群 · 引擎演示", 界面::上, {0, -60}, {1600, 100}, 64, eng::Color{1, 1, 1, 1});
  auto& clock = 界面::文字(canvas, "计时", "计时: 0 秒", 界面::左下, {200, 60}, {360, 60}, 36, 界面::颜色::提示,
                           eng::TextAlign::Left);
  auto& status = 界面::文字(canvas, "状态", "", 界面::下, {0, 140}, {1400, 50}, 32, 界面::颜色::提示);
  界面::按钮(canvas, "增加按钮", "增加一辆战车", 界面::下, {0, 60}, {420, 80}, [] {
    ++g.clicks;
    增加战车();
  });
  auto* t = canvas.add<演示计时>();
  t->文字 = eng::Ref<eng::UiText>(&clock);
  t->状态 = eng::Ref<eng::UiText>(&status);
}

}  // namespace

void define_demo() { eng::define_scene(kDemoSceneIndex, "演示", 建造演示); }

void add_summary(nlohmann::json& out) {
  // The engine is tested first, as the scene name is read from it. The name must match the one
  // given in define_demo.
  if (eng::Engine::current() && eng::engine().scene_name() == "演示")
    out["demo"] = {{"movers", g.movers}, {"zone_enters", g.enters}, {"zone_exits", g.exits},
                   {"timer_ticks", g.ticks}, {"pulses", g.pulses},  {"clicks", g.clicks}};
}

}  // namespace game::demo
