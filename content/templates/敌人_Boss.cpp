/*
 * Assembles the purple egg with its clone, the ice egg, the boss tank and the hunter-killer, and
 * registers each as a template. A builder lays down the shared base with 本体, adds sprites and
 * weapons through the 首领部件 helpers, then hands references to those weapons to the AI component
 * that uses them. The tank also has an animator controller that moves its barrel and hatch by
 * child name. The public entry registers the enemy and projectile templates first, then these
 * bosses, then the ship bosses.
 */
#include "content/templates/敌人_Boss.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/templates/敌人_Boss_部件.h"
#include "content/templates/敌人_射击类.h"
#include "content/templates/子弹种类.h"
#include "engine/core/animator.h"
#include "engine/core/physics.h"
#include "game/combat/近战伤害.h"
#include "game/combat/近战伤害_非子弹.h"
#include "game/enemies/敌人AI_Boss_冰蛋.h"
#include "game/enemies/敌人AI_Boss_坦克.h"
#include "game/enemies/敌人AI_Boss_猎杀者.h"
#include "game/enemies/敌人AI_Boss_紫蛋.h"
#include "game/enemies/敌人AI_飞机_02.h"
#include "game/enemies/敌人属性.h"
#include "game/enemies/紫蛋攻击_分身冲击.h"

namespace content {
namespace {

using namespace 首领部件;

/// An egg's outline: rounder below, pointed toward its up axis.
std::vector<eng::Vec2> 蛋形(float 宽, float 高) {
  // Walks once round in 24 steps of 15 degrees, starting at the tip and going clockwise. Above the
  // centre the height factor is 0.55, below it 0.45, so the total stays 高: for 2.4 by 3 the tip is
  // at 1.65 and the bottom at -1.35. The two halves meet without a step because y is zero there.
  // The 0.15 term narrows the top and widens the bottom: x is about 0.76 at 45 degrees but 0.94 at
  // 135.
  std::vector<eng::Vec2> pts;
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * 15 * eng::kDeg2Rad;
    const float y = std::cos(a);
    const float k = y > 0 ? 0.55f : 0.45f;
    pts.push_back({宽 * 0.5f * std::sin(a) * (1 - 0.15f * y), 高 * k * y});
  }
  return pts;
}

// ---- the purple egg ----

const eng::Color k紫{0.58f, 0.2f, 0.78f, 1};

void 定义紫蛋() {
  // The clone has only a shape, a damage circle and its dash component; without 本体 it gets no
  // health record, loot or death effect here.
  eng::define_template(std::string(k首领_紫蛋_分身), [](eng::Builder& b) {
    eng::Object& o = b.root();
    多边形(o, 蛋形(2.4f, 3), k紫, 11);
    接触伤害(b, o, 1.1f, 15, 3, 0.6f);
    auto* c = o.add<紫蛋攻击_分身冲击>();
    c->移动速度 = 14;
    c->生命周期 = 4;
    c->行动延迟区间 = {0, 0.6f};
  });
  eng::define_template(std::string(k首领_紫蛋), [](eng::Builder& b) {
    eng::Object& o = b.root();
    // Hops are pushes on a body that slows by itself.
    本体(b, o, {.生命 = 2600, .防御 = 3, .基础移速 = 0.1f, .结构 = 敌人种类_结构::肉体, .半径 = 1.3f, .运动学 = false,
                .触发 = false, .阻力 = 2.5f, .图标 = "紫蛋"});
    auto& 壳 = 多边形(o, 蛋形(2.4f, 3), k紫);
    多边形(部件(b, o, "斑", {0, 0.2f}), 蛋形(1.1f, 1.3f), eng::Color{0.85f, 0.45f, 0.95f, 1}, 13);
    画(部件(b, o, "眼", {0, 0.9f}), eng::SpriteShape::Circle, {0.5f, 0.5f}, eng::Color{1, 0.85f, 0.3f, 1}, 14);
    // The damage circle is 0.1 wider than the solid 1.3 body, so something pressed against the
    // hull still overlaps it.
    接触伤害(b, o, 1.4f, 20, 4, 0.8f);
    auto* ai = o.add<敌人AI_Boss_紫蛋>();
    // Only the outer shell is handed over; the spot and the eye are separate renderers.
    ai->图片 = eng::Ref<eng::SpriteRenderer>(&壳);
    ai->分身 = b.load(k首领_紫蛋_分身);
    ai->过远自动销毁 = 0;
    const eng::Color 炮色{0.35f, 0.12f, 0.42f, 1};
    for (int i = 0; i < 4; ++i) {
      // Spreads the four guns evenly: -0.9, -0.3, 0.3 and 0.9.
      const float x = -0.9f + 0.6f * static_cast<float>(i);
      ai->机枪炮台.push_back(eng::Ref<攻击方式_连射>(
          &发射器(b, o, "机枪", {x, 0.8f}, 0, {.伤害 = 4, .弹幕数 = 2, .射击间隔 = 0.06f, .散布 = 12}, 炮色)));
    }
    // Ten shots 0.02 s apart leave within about 0.18 s, and the random spread turns them into a
    // wide blast.
    for (float x : {-0.7f, 0.7f})
      ai->大炮.push_back(eng::Ref<攻击方式_连射>(
          &发射器(b, o, "大炮", {x, 1.0f}, 0, {.伤害 = 12, .弹幕数 = 10, .射击间隔 = 0.02f, .散布 = 70}, 炮色)));
    for (float x : {-1.1f, 1.1f})
      ai->火机枪.push_back(eng::Ref<攻击方式_连射>(&发射器(
          b, o, "火机枪", {x, 0.3f}, 0,
          {.伤害 = 3, .弹幕数 = 2, .射击间隔 = 0.05f, .攻击间隔 = 0.15f, .散布 = 20}, eng::Color{0.9f, 0.35f, 0.2f, 1})));
    死亡特效(b, o, 3, k紫);
  });
}

// ---- the ice egg ----

void 定义冰蛋() {
  eng::define_template(std::string(k首领_冰蛋), [](eng::Builder& b) {
    eng::Object& o = b.root();
    const eng::Color 色{0.78f, 0.55f, 0.95f, 1};
    // The trigger volume on the egg itself is what wipes the shield of whoever it touches.
    本体(b, o, {.生命 = 3200, .防御 = 4, .基础移速 = 0.35f, .结构 = 敌人种类_结构::能量体, .半径 = 1.25f, .图标 = "冰蛋"});
    多边形(o, 蛋形(2.4f, 3), 色);
    // Frost cracks and a cold core.
    for (int i = 0; i < 3; ++i) {
      // The cracks fan out: x -0.5, 0, 0.5 with angles -20, 0, 20.
      eng::Object& 纹 = 部件(b, o, "冰纹", {-0.5f + 0.5f * static_cast<float>(i), -0.2f}, -20.0f + 20 * i);
      画(纹, eng::SpriteShape::Box, {0.12f, 1.2f}, eng::Color{0.95f, 0.85f, 1, 1}, 13);
    }
    画(部件(b, o, "核", {0, 0.5f}), eng::SpriteShape::Circle, {0.7f, 0.7f}, eng::Color{0.98f, 0.9f, 1, 1}, 14);
    接触伤害(b, o, 1.35f, 25, 6, 0.8f);
    auto* ai = o.add<敌人AI_Boss_冰蛋>();
    ai->过远自动销毁 = 0;
    死亡特效(b, o, 3, 色);
  });
}

// ---- the boss tank ----

/// Recoils the barrel while "攻击_火炮" is on and opens the battery while "攻击_导弹" is.
class 坦克动画 : public eng::ControllerBase<坦克动画> {
 public:
  void update(eng::Animator& a, float dt) override {
    eng::Object& o = a.object();
    // The share of the remaining distance covered this frame: about 0.13 at 60 frames a second.
    // Clamping makes a frame of 0.125 s or longer land on the target instead of overshooting.
    const float k = eng::clamp01(dt * 8);
    if (eng::Object* 管 = o.find_child("炮塔/炮管")) {
      // The rest value 1.3 must match the barrel's position in the template, or the barrel slides
      // when the tank appears. The gun's launcher is the barrel's child and recoils with it.
      const float y = a.get_bool("攻击_火炮") ? 0.9f : 1.3f;
      管->set_local_position(eng::lerp(管->local_position(), eng::Vec3{0, y, 0}, k));
    }
    if (eng::Object* 舱 = o.find_child("导弹舱盖")) {
      const float s = a.get_bool("攻击_导弹") ? 0.15f : 1;
      const eng::Vec3 v = 舱->local_scale();
      // Only the height is eased, so the hatch closes up toward its middle and bares the bay
      // beneath.
      舱->set_local_scale({v.x, eng::lerp(v.y, s, k), 1});
    }
  }
};

void 定义坦克() {
  eng::define_template(std::string(k首领_坦克), [](eng::Builder& b) {
    eng::Object& o = b.root();
    const eng::Color 色{0.62f, 0.26f, 0.13f, 1}, 暗{0.3f, 0.13f, 0.08f, 1};
    本体(b, o, {.生命 = 4200, .防御 = 8, .基础移速 = 1, .半径 = 1.5f, .运动学 = false, .触发 = false, .阻力 = 8, .图标 = "重型坦克"});
    画(o, eng::SpriteShape::Box, {2.4f, 3.2f}, 色);
    for (float x : {-1.35f, 1.35f}) 画(部件(b, o, "履带", {x, 0}), eng::SpriteShape::Box, {0.55f, 3.5f}, 暗, 11);
    // Bay and hatch share place and size, with the hatch one layer higher. The launcher hangs on
    // the bay, so the hatch's scaling never distorts it.
    eng::Object& 舱 = 部件(b, o, "导弹舱", {0, -1.0f});
    画(舱, eng::SpriteShape::Box, {1.6f, 0.8f}, eng::Color{0.4f, 0.15f, 0.1f, 1}, 13);
    画(部件(b, o, "导弹舱盖", {0, -1.0f}), eng::SpriteShape::Box, {1.6f, 0.8f}, eng::Color{0.75f, 0.35f, 0.18f, 1}, 14);
    eng::Object& 转台 = 部件(b, o, "炮塔", {0, 0.3f});
    画(转台, eng::SpriteShape::Circle, {1.5f, 1.5f}, eng::Color{0.5f, 0.2f, 0.1f, 1}, 15);
    eng::Object& 炮管 = 部件(b, 转台, "炮管", {0, 1.3f});
    // Centred at 1.3 and 1.6 long, the barrel starts at 0.5, inside the turret's 0.75 radius; its
    // lower layer hides that end, even in recoil.
    画(炮管, eng::SpriteShape::Box, {0.35f, 1.6f}, 暗, 14);
    // An offset of 0.8 is half the barrel's length, which puts the launcher at the muzzle.
    auto& 火炮 = 发射器(b, 炮管, "火炮发射器", {0, 0.8f}, 0, {.伤害 = 30, .弹幕数 = 3, .射击间隔 = 0.02f, .散布 = 10},
                        暗);
    auto& 导弹 = 发射器(b, 舱, "导弹发射器", {0, 0.5f}, 0,
                        {.伤害 = 12, .弹幕数 = 12, .射击间隔 = 0.1f, .散布 = 50}, 暗);
    auto* anim = o.add<eng::Animator>();
    anim->set_controller<坦克动画>();
    auto* ai = o.add<敌人AI_Boss_坦克>();
    ai->anim = eng::Ref<eng::Animator>(anim);
    ai->火炮发射器 = 火炮.object().ref();
    ai->导弹发射器 = 导弹.object().ref();
    ai->攻击范围 = 6;
    ai->过远自动销毁 = 0;
    // The machine guns on the hull's corners aim and fire by themselves.
    for (float x : {-0.9f, 0.9f})
      ai->机枪发射器.push_back(
          炮塔(b, o, "机枪", {x, 1.2f}, 9, 1.2f, {.伤害 = 4, .弹幕数 = 3, .射击间隔 = 0.1f, .散布 = 8}, 暗).ref());
    死亡特效(b, o, 3.5f, 色);
  });
}

// ---- the hunter-killer ----

void 定义猎杀者() {
  eng::define_template(std::string(k首领_猎杀者), [](eng::Builder& b) {
    eng::Object& o = b.root();
    const eng::Color 色{0.8f, 0.15f, 0.52f, 1}, 暗{0.35f, 0.06f, 0.22f, 1};
    本体(b, o, {.生命 = 3000, .防御 = 5, .基础移速 = 1.4f, .半径 = 1.3f, .图标 = "猎杀者"});
    // Right side from nose to tail, then its mirror image back up; keep both halves in step when
    // reshaping.
    多边形(o, {{0, 1.8f}, {0.5f, 0.4f}, {1.7f, -0.6f}, {1.5f, -1.3f}, {0.4f, -0.9f}, {0, -1.4f},
               {-0.4f, -0.9f}, {-1.5f, -1.3f}, {-1.7f, -0.6f}, {-0.5f, 0.4f}},
           色);
    画(部件(b, o, "座舱", {0, 0.5f}), eng::SpriteShape::Capsule, {0.4f, 0.9f}, eng::Color{1, 0.75f, 0.3f, 1}, 14);
    // It closes in, strafes and fires its four guns every 1.5 s.
    eng::Object& 组 = 部件(b, o, "发射器组", {0, 0});
    // The guns sit under their own group object because the plane AI below is given that parent,
    // not single launchers. The pods further down stay outside it and fire on their own timing.
    for (float x : {-1.2f, -0.4f, 0.4f, 1.2f})
      发射器(b, 组, "炮", {x, 0.6f}, 0, {.伤害 = 6, .弹幕数 = 3, .射击间隔 = 0.08f, .散布 = 6}, 暗);
    auto* 行 = o.add<敌人AI_飞机_02>();
    行->发射器组_父物体 = 组.ref();
    行->攻击距离 = 9;
    行->攻击频率 = 1.5f;
    行->移动速度 = 3;
    行->过远自动销毁 = 0;
    // Two gun pods that aim for themselves.
    for (float x : {-1.0f, 1.0f})
      炮塔(b, o, "炮舱", {x, -0.7f}, 12, 2.5f, {.伤害 = 10, .弹幕数 = 4, .射击间隔 = 0.12f, .散布 = 16}, 暗);
    // Two AI components share this object, so the distance limit has to be zeroed on both.
    o.add<敌人AI_Boss_猎杀者>()->过远自动销毁 = 0;
    死亡特效(b, o, 3, 色);
  });
}

}  // namespace

void 注册敌人模板_Boss() {
  static bool done = false;
  if (done) return;
  done = true;
  注册敌人模板_射击类();
  // Includes k空对地导弹, which the carrier registered below loads.
  定义_子弹种类();
  定义紫蛋();
  定义冰蛋();
  定义坦克();
  定义猎杀者();
  detail::定义首领_舰船();
}

}  // namespace content
