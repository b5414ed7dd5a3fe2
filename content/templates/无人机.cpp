#include "content/templates/无人机.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/sounds/音效.h"
#include "content/templates/子弹种类.h"
#include "content/templates/阵营配色.h"
#include "engine/core/engine.h"
#include "engine/core/line_renderer.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/allies/冰蛋无人机.h"
#include "game/allies/医疗无人机.h"
#include "game/allies/攻击无人机.h"
#include "game/allies/攻击无人机控制器.h"
#include "game/allies/无人机.h"
#include "game/allies/死神无人机.h"
#include "game/combat/发射器音效.h"
#include "game/combat/攻击方式_连射.h"
#include "game/combat/近战伤害_非子弹.h"
#include "game/core/物理层.h"
#include "game/core/自动销毁.h"
#include "game/ui/播放音效.h"

namespace content {
namespace {

// Drones fly above the vehicles and below the HUD's world markers.
constexpr int k次序 = 25;

eng::SpriteRenderer& 画(eng::Object& o, eng::SpriteShape 形, eng::Vec2 尺寸, eng::Color 色, int 次序 = k次序) {
  auto* s = o.add<eng::SpriteRenderer>(形, 尺寸, 色);
  s->sorting_order = 次序;
  s->outline_width = 0.03f;
  s->outline_color = 暗色(色, 0.35f);
  return *s;
}

eng::Object& 部件(eng::Builder& b, eng::Object& 父, const char* 名, eng::Vec2 位置) {
  eng::Object& o = b.child(父, 名);
  o.set_local_position({位置.x, 位置.y, 0});
  return o;
}

/// The look of a quadcopter: a hull, four rotors on the diagonals and a nose light, all on
/// the child "显示".
eng::Object& 四旋翼(eng::Builder& b, float 尺寸, eng::Color 主色, eng::Color 副色) {
  eng::Object& 显示 = b.child(b.root(), "显示");
  画(显示, eng::SpriteShape::Circle, {尺寸 * 0.55f, 尺寸 * 0.55f}, 主色, k次序 + 1);
  const float d = 尺寸 * 0.32f;
  for (eng::Vec2 p : {eng::Vec2{-d, d}, eng::Vec2{d, d}, eng::Vec2{-d, -d}, eng::Vec2{d, -d}}) {
    eng::Object& 旋翼 = 部件(b, 显示, "旋翼", p);
    auto& r = 画(旋翼, eng::SpriteShape::Circle, {尺寸 * 0.3f, 尺寸 * 0.3f}, 暗色(主色, 0.6f));
    r.outline_color = 副色;
  }
  eng::Object& 灯 = 部件(b, 显示, "机头", {0, 尺寸 * 0.2f});
  auto& n = 画(灯, eng::SpriteShape::Polygon, {尺寸 * 0.2f, 尺寸 * 0.16f}, 副色, k次序 + 2);
  const float w = 尺寸 * 0.1f, h = 尺寸 * 0.08f;
  n.set_points({{0, h}, {w, -h}, {-w, -h}});
  return 显示;
}

/// Every shot plays its clip on the drone's own sound player, which stays with the drone.
void 音效(eng::Object& o, const char* clip) {
  o.add<播放音效>()->播放销毁 = false;
  o.add<发射器音效>(clip);
}

/// A trigger on the drone layer: what rams or shoves with it, never hit by shots.
eng::Volume* 触发体(eng::Object& o, float 半径) {
  o.set_layer(物理层::无人机);
  return o.add<eng::Volume>(eng::Volume::circle(半径, true));
}

/// A ramming volume of a side that hurts again every 0.3 s while it stays in.
void 撞击伤害(eng::Object& o, float 半径, int 伤害, 阵营 方 = 阵营::Player) {
  触发体(o, 半径);
  auto* m = o.add<近战伤害_非子弹>();
  m->阵营 = 方;
  m->伤害 = 伤害;
  m->方式 = 近战伤害::触发方式::频闪;
  m->触发器动态开关频率 = 0.3f;
}

struct 战斗型 {
  const char* 名;
  int 伤害;
  int 弹幕数;
  float 射击间隔;
  eng::Color 主色;
};

void 定义战斗无人机() {
  static const 战斗型 表[] = {
      {"战斗无人机MK1", 10, 2, 0.2f, {0.35f, 0.55f, 0.75f, 1}},
      {"战斗无人机MK2", 18, 3, 0.15f, {0.25f, 0.62f, 0.70f, 1}},
  };
  for (const 战斗型& r : 表)
    eng::define_template(std::string(k无人机路径) + r.名, [r](eng::Builder& b) {
      四旋翼(b, 0.6f, r.主色, {0.55f, 0.9f, 1, 1});
      auto* d = b.root().add<无人机>();
      d->伤害 = r.伤害;
      d->弹幕数 = r.弹幕数;
      d->射击间隔 = r.射击间隔;
      d->子弹 = b.load(k普通子弹);
      音效(b.root(), k音效_射击_轻);
    });
}

void 定义医疗无人机() {
  eng::define_template(std::string(k无人机路径) + "医疗无人机", [](eng::Builder& b) {
    eng::Object& 显示 = 四旋翼(b, 0.6f, {0.22f, 0.62f, 0.60f, 1}, {0.6f, 1, 0.7f, 1});
    // A white cross on the hull.
    for (eng::Vec2 s : {eng::Vec2{0.08f, 0.24f}, eng::Vec2{0.24f, 0.08f}})
      画(部件(b, 显示, "十字", {0, 0}), eng::SpriteShape::Box, s, {0.95f, 0.97f, 0.97f, 1}, k次序 + 3);
    触发体(b.root(), 0.35f);
    auto* l = b.root().add<eng::LineRenderer>();
    l->color = {0.3f, 1, 0.5f, 0.8f};
    l->width = 0.06f;
    l->sorting_order = k次序 - 1;
    l->hide();
    auto* d = b.root().add<医疗无人机>();
    d->线条 = eng::Ref<eng::LineRenderer>(l);
  });
}

/// One of the reaper's guns: a burst pattern on its own object, fired by the reaper.
eng::Ref<攻击方式_连射> 死神炮(eng::Builder& b, const char* 名, eng::Vec2 位置, const char* 子弹, int 伤害,
                               int 弹幕数, float 射击间隔, const char* clip) {
  eng::Object& o = 部件(b, b.root(), 名, 位置);
  auto* p = o.add<攻击方式_连射>();
  p->子弹 = b.load(子弹);
  p->伤害 = 伤害;
  p->弹幕数 = 弹幕数;
  p->射击间隔 = 射击间隔;
  音效(o, clip);
  return eng::Ref<攻击方式_连射>(p);
}

void 定义死神无人机() {
  eng::define_template(std::string(k无人机路径) + "死神无人机", [](eng::Builder& b) {
    const eng::Color 主色{0.22f, 0.36f, 0.58f, 1}, 刃色{0.5f, 0.85f, 0.95f, 1};
    eng::Object& 显示 = b.child(b.root(), "显示");
    auto& 身 = 画(显示, eng::SpriteShape::Polygon, {0.5f, 0.8f}, 主色, k次序 + 1);
    身.set_points({{0, 0.4f}, {0.2f, 0}, {0.12f, -0.35f}, {-0.12f, -0.35f}, {-0.2f, 0}});
    // Two curved blades sweeping back from the shoulders.
    for (int side : {-1, 1}) {
      eng::Object& 刃 = 部件(b, 显示, side < 0 ? "左刃" : "右刃", {side * 0.22f, 0.05f});
      const float s = static_cast<float>(side);
      auto& r = 画(刃, eng::SpriteShape::Polygon, {0.5f, 0.7f}, 暗色(主色, 0.8f));
      r.set_points({{0, 0.1f}, {s * 0.45f, -0.1f}, {s * 0.35f, -0.45f}, {s * 0.15f, -0.1f}});
      r.outline_color = 刃色;
    }
    画(部件(b, 显示, "核心", {0, 0.05f}), eng::SpriteShape::Circle, {0.16f, 0.16f}, 刃色, k次序 + 2);
    auto* d = b.root().add<死神无人机>();
    d->连射炮台1 = 死神炮(b, "连射炮台1", {-0.25f, 0.2f}, k普通子弹, 12, 3, 0.1f, k音效_射击_轻);
    d->连射炮台2 = 死神炮(b, "连射炮台2", {0.25f, 0.2f}, k普通子弹, 12, 3, 0.1f, k音效_射击_轻);
    d->导弹 = 死神炮(b, "导弹", {0, 0.35f}, k导弹, 30, 1, 0.1f, k音效_射击_重);
  });
}

void 定义冰蛋无人机() {
  eng::define_template(std::string(k无人机路径) + "冰蛋无人机", [](eng::Builder& b) {
    eng::Object& 显示 = b.child(b.root(), "显示");
    画(显示, eng::SpriteShape::Capsule, {0.45f, 0.6f}, {0.55f, 0.8f, 0.95f, 1}, k次序 + 1);
    画(部件(b, 显示, "冰晶", {0, 0.12f}), eng::SpriteShape::Circle, {0.2f, 0.2f}, {0.85f, 0.95f, 1, 1}, k次序 + 2);
    撞击伤害(b.root(), 0.3f, 12);
    // Every search starts the chase over, so it sets off fast and gains quickly.
    auto* d = b.root().add<冰蛋无人机>();
    d->初始速度 = 3;
    d->加速度 = 6;
  });
}

/// A gear: eight teeth around a hub, in a side's colours.
void 齿轮外观(eng::Builder& b, eng::Color 主色, eng::Color 轴色) {
  eng::Object& 显示 = b.child(b.root(), "显示");
  std::vector<eng::Vec2> 齿;
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * 22.5f * eng::kDeg2Rad;
    const float r = i % 2 == 0 ? 0.3f : 0.22f;
    齿.push_back({r * std::cos(a), r * std::sin(a)});
  }
  画(显示, eng::SpriteShape::Polygon, {0.6f, 0.6f}, 主色, k次序 + 1).set_points(齿);
  画(部件(b, 显示, "轴", {0, 0}), eng::SpriteShape::Circle, {0.15f, 0.15f}, 轴色, k次序 + 2);
}

struct 齿轮型 {
  const char* 齿轮;
  const char* 控制器;
  阵营 方;
  std::vector<寻敌标签> 标签;
  int 伤害;
  eng::Color 主色, 轴色, 底色, 环色;
  /// Seconds a gear lasts (0: for good). The enemy's gears outlive their carrier by a while
  /// only: nothing can shoot them down.
  float 寿命;
};

void 定义齿轮(const 齿轮型& t) {
  eng::define_template(std::string(k无人机路径) + t.齿轮, [t](eng::Builder& b) {
    齿轮外观(b, t.主色, t.轴色);
    撞击伤害(b.root(), 0.3f, t.伤害, t.方);
    auto* g = b.root().add<攻击无人机>();
    g->初始速度 = 2;
    g->加速度 = 4;
    if (t.寿命 > 0) {
      auto* d = b.root().add<自动销毁>();
      d->生命周期 = t.寿命;
      d->当前时间 = t.寿命;
    }
  });
  eng::define_template(std::string(k无人机路径) + t.控制器, [t](eng::Builder& b) {
    画(b.root(), eng::SpriteShape::Circle, {0.5f, 0.5f}, t.底色);
    eng::Object& 组 = b.child(b.root(), "齿轮组");
    auto& 环 = 画(组, eng::SpriteShape::Circle, {1.2f, 1.2f}, t.环色, k次序 - 1);
    环.outline_width = 0.05f;
    auto* c = b.root().add<攻击无人机控制器>();
    c->齿轮组 = 组.ref();
    c->齿轮样式 = b.load(std::string(k无人机路径) + t.齿轮);
    c->标签 = t.标签;
  });
}

void 定义齿轮() {
  定义齿轮({"攻击无人机", "攻击无人机控制器", 阵营::Player, {寻敌标签::敌人}, 8, {0.3f, 0.5f, 0.72f, 1},
            {0.6f, 0.9f, 1, 1}, {0.25f, 0.45f, 0.65f, 1}, {0.2f, 0.35f, 0.5f, 0.35f}, 0});
  // The carrier's: they go for the player's side (the player when nobody else is near).
  // They come ten at a time, so each bites lightly.
  定义齿轮({k敌方齿轮, k敌方齿轮控制器, 阵营::敌人, {寻敌标签::友方}, 2, {0.72f, 0.22f, 0.3f, 1},
            {1, 0.7f, 0.4f, 1}, {0.6f, 0.18f, 0.25f, 1}, {0.5f, 0.15f, 0.2f, 0.35f}, 25});
}

}  // namespace

void 定义_无人机() {
  static bool done = false;
  if (done) return;
  done = true;
  定义_子弹种类();
  定义战斗无人机();
  定义医疗无人机();
  定义死神无人机();
  定义冰蛋无人机();
  定义齿轮();
}

}  // namespace content
