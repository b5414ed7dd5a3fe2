/*
 * Defines the templates of an exploding insect, an ice ball in two sizes and a segmented devourer,
 * plus the ring the devourer leaves behind. Each definition registers a builder function, which
 * puts an enemy together from the same helpers for body, look and death effect, then adds a
 * behaviour and sets its numbers. Effects for later, such as death rings and the insect's blast,
 * are built as inactive children. Templates that others load are registered first: the small ball
 * before the big one, the ring before the devourer.
 */
#include "content/templates/敌人_特殊类.h"

#include <string>

#include "content/sounds/音效.h"
#include "content/templates/敌人掉落.h"
#include "content/templates/爆炸粒子.h"
#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/achievements/毒杀成就挂钩.h"
#include "game/combat/受击闪光.h"
#include "game/combat/近战伤害.h"
#include "game/combat/近战伤害_非子弹.h"
#include "game/core/物理层.h"
#include "game/core/自动销毁.h"
#include "game/enemies/敌人AI_冰球.h"
#include "game/enemies/敌人AI_吞噬者.h"
#include "game/enemies/敌人AI_自爆虫.h"
#include "game/enemies/敌人属性.h"
#include "game/enemies/敌人死亡后.h"
#include "game/enemies/敌人死亡特效.h"
#include "game/ui/播放音效.h"

namespace content {
namespace {

// Callers fill this with designated initialisers, which C++ accepts only in declaration order, so
// moving a field breaks them.
struct 本体参数 {
  int 生命 = 50;
  int 防御 = 0;
  float 基础移速 = 1;
  敌人种类_结构 结构 = 敌人种类_结构::无特别;
  float 半径 = 0.5f;
  /// A devourer segment is moved by its behaviour alone and is never pushed.
  bool 运动学 = false;
  float 阻力 = 2;
  const char* 死亡音效 = k音效_敌人_死亡;
  掉落档次 掉落 = 掉落档次::普通;
};

/// What every enemy is: tagged "敌人" on the creature layer, a solid body, its attributes.
敌人属性& 敌人本体(eng::Object& o, const 本体参数& p) {
  o.set_tag("敌人");
  o.set_layer(物理层::生物);
  auto* body = o.add<eng::Body>();
  body->kinematic = p.运动学;
  body->drag = p.阻力;
  // This circle is solid, not a trigger, so touch damage needs the separate trigger child that
  // 接触伤害 adds.
  o.add<eng::Volume>(eng::Volume::circle(p.半径));
  auto* a = o.add<敌人属性>();
  a->生命 = p.生命;
  a->防御 = p.防御;
  a->基础移速 = p.基础移速;
  a->结构 = p.结构;
  // Hurt and death sounds through a sound player that stays with the enemy.
  auto* 声源 = o.add<eng::AudioSource>();
  o.add<播放音效>()->播放销毁 = false;
  a->播放音效 = eng::Ref<eng::AudioSource>(声源);
  a->受伤音效 = {k音效_敌人_受伤};
  a->死亡音效 = {p.死亡音效};
  添加敌人掉落(o, p.掉落);
  o.add<受击闪光>();
  return *a;
}

eng::SpriteRenderer& 外观(eng::Object& o, eng::SpriteShape 形状, eng::Vec2 尺寸, eng::Color 颜色, int 次序 = 1) {
  auto* s = o.add<eng::SpriteRenderer>(形状, 尺寸, 颜色);
  s->outline_width = 0.05f;
  s->outline_color = eng::Color{0.08f, 0.08f, 0.1f, 1};
  s->sorting_order = 次序;
  return *s;
}

/// The ring and the burst of sparks left where the enemy ends.
void 死亡特效(eng::Builder& b, eng::Object& o, float 直径, eng::Color 颜色) {
  eng::Object& fx = b.child(o, "死亡特效");
  auto* ring = fx.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{直径, 直径}, 颜色);
  ring->sorting_order = 0;
  auto* e = fx.add<敌人死亡特效>();
  e->生命周期 = 0.6f;
  e->spriteRenderer = eng::Ref<eng::SpriteRenderer>(ring);
  // The sparks take a radius, half the ring's diameter: a ring 1.2 wide gets 0.6.
  添加爆炸粒子(fx, 颜色, 直径 * 0.5f, 0.5f);
  fx.set_active(false);
}

/// A body part that hurts the player's side at touch, once per strobe.
void 接触伤害(eng::Builder& b, eng::Object& o, float 半径, int 伤害, float 推力, float 间隔) {
  eng::Object& c = b.child(o, "接触伤害");
  c.add<eng::Volume>(eng::Volume::circle(半径, true));
  auto* m = c.add<近战伤害_非子弹>();
  m->阵营 = 阵营::敌人;
  m->伤害 = 伤害;
  m->推力 = 推力;
  m->方式 = 近战伤害::触发方式::频闪;
  // The value is the time between strobes in seconds, not a rate: a larger number hurts less
  // often.
  m->触发器动态开关频率 = 间隔;
}

void 定义自爆虫() {
  eng::define_template(std::string(k敌人_自爆虫), [](eng::Builder& b) {
    eng::Object& o = b.root();
    敌人本体(o, {.生命 = 30, .基础移速 = 1, .结构 = 敌人种类_结构::肉体, .半径 = 0.4f, .死亡音效 = k音效_爆炸_小});
    外观(o, eng::SpriteShape::Capsule, {0.6f, 0.9f}, eng::Color{0.75f, 0.35f, 0.15f, 1});
    eng::Object& 头 = b.child(o, "头");
    头.set_local_position({0, 0.4f, 0});
    外观(头, eng::SpriteShape::Circle, {0.4f, 0.4f}, eng::Color{0.95f, 0.75f, 0.2f, 1}, 2);
    // Three pairs of legs, so it reads as a crawler.
    for (int i = 0; i < 3; ++i)
      for (int side : {-1, 1}) {
        eng::Object& 腿 = b.child(o, "腿");
        // Rows sit at y 0.2, -0.02 and -0.24, mirrored to x -0.36 and 0.36 by the side.
        腿.set_local_position({side * 0.36f, 0.2f - 0.22f * static_cast<float>(i), 0});
        外观(腿, eng::SpriteShape::Box, {0.3f, 0.07f}, eng::Color{0.5f, 0.2f, 0.1f, 1}, 0);
      }
    死亡特效(b, o, 1.2f, eng::Color{0.9f, 0.5f, 0.2f, 0.6f});

    // The blast it leaves: one pulse that hurts the player's side and throws it back.
    eng::Object& 爆 = b.child(o, "自爆");
    auto* disc = 爆.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{4, 4}, eng::Color{1, 0.5f, 0.1f, 0.7f});
    disc->sorting_order = -1;
    // Radius 2 matches the disc drawn 4 wide, so the picture shows the blast's real reach; change
    // both together.
    爆.add<eng::Volume>(eng::Volume::circle(2, true));
    auto* m = 爆.add<近战伤害>();
    m->阵营 = 阵营::敌人;
    m->伤害 = 30;
    m->推力 = 3;
    m->方式 = 近战伤害::触发方式::开后一直关;
    m->伤害显示 = 近战伤害::伤害显示方式::在敌人;
    auto* 寿命 = 爆.add<自动销毁>();
    寿命->生命周期 = 0.5f;
    寿命->当前时间 = 0.5f;
    爆.set_active(false);

    auto* ai = o.add<敌人AI_自爆虫>();
    ai->自爆物体 = 爆.ref();
    ai->移动速度 = 3;
    ai->旋转速度 = 0.1f;
    // Less than the blast's radius of 2, so a target at this distance is within its reach.
    ai->攻击距离 = 1.5f;
  });
}

// The paths are held as pointer and view, not copied, so they must outlive the templates; the
// literals and constants passed in do.
struct 冰球参数 {
  const char* 路径;
  int 生命;
  float 半径;
  float 最大体型;
  int 接触伤害;
  float 攻击长度;
  eng::Color 颜色;
  std::string_view 召唤物;  // empty: none
};

// One builder serves both sizes. Having a 召唤物 sets the big ball apart: it raises the drop tier to
// 强 and gives the behaviour something to spawn.
void 定义冰球(冰球参数 p) {
  // The parameters are captured by value, so the builder doesn't depend on this call's argument
  // still existing.
  eng::define_template(p.路径, [p](eng::Builder& b) {
    eng::Object& o = b.root();
    // The scale follows the size: (体型 + 1) × 1.4, so the drawn size starts at 1.4 × these.
    敌人本体(o, {.生命 = p.生命,
                 .基础移速 = 1,
                 .结构 = 敌人种类_结构::能量体,
                 .半径 = p.半径,
                 .掉落 = p.召唤物.empty() ? 掉落档次::普通 : 掉落档次::强});
    o.set_local_scale({1.4f, 1.4f, 1});
    外观(o, eng::SpriteShape::Circle, {2 * p.半径, 2 * p.半径}, p.颜色);
    eng::Object& 核 = b.child(o, "核");
    外观(核, eng::SpriteShape::Circle, {p.半径, p.半径}, eng::Color{0.9f, 0.97f, 1, 1}, 2);
    // The trigger reaches 5% past the solid circle (0.4725 against 0.45), so a body stopped at the
    // surface still overlaps it.
    接触伤害(b, o, p.半径 * 1.05f, p.接触伤害, 2, 0.9f);
    死亡特效(b, o, 4 * p.半径, eng::Color{0.8f, 0.6f, 1, 0.6f});
    auto* ai = o.add<敌人AI_冰球>();
    ai->最大体型 = p.最大体型;
    ai->攻击长度 = p.攻击长度;
    if (!p.召唤物.empty()) ai->召唤物 = b.load(p.召唤物);
  });
}

// The root has no body or attributes of its own; each segment is a complete enemy with its own
// health, drops, touch damage and death effect.
void 定义吞噬者() {
  eng::define_template(std::string(k敌人_吞噬者_消散), [](eng::Builder& b) {
    eng::Object& o = b.root();
    auto* ring = o.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{5, 5}, eng::Color{0.6f, 0.2f, 0.7f, 0.6f});
    ring->sorting_order = 0;
    auto* e = o.add<敌人死亡特效>();
    e->生命周期 = 1.5f;
    e->spriteRenderer = eng::Ref<eng::SpriteRenderer>(ring);
  });

  eng::define_template(std::string(k敌人_吞噬者), [](eng::Builder& b) {
    eng::Object& o = b.root();
    constexpr int 身体节数 = 7;
    constexpr float 间距 = 0.8f;
    eng::Object* 前 = nullptr;
    // The bound is inclusive: the head at 0 plus seven body segments, the last at y -5.6.
    for (int i = 0; i <= 身体节数; ++i) {
      const bool 是头 = i == 0;
      eng::Object& s = b.child(o, 是头 ? std::string("头") : "身体" + std::to_string(i));
      s.set_local_position({0, -间距 * static_cast<float>(i), 0});
      敌人本体(s, {.生命 = 是头 ? 150 : 80,
                   .防御 = 2,
                   .基础移速 = 0.35f,
                   .结构 = 敌人种类_结构::肉体,
                   .半径 = 0.45f,
                   .运动学 = true,
                   .掉落 = 是头 ? 掉落档次::精英 : 掉落档次::普通});
      eng::Object& 图 = b.child(s, "sprite");
      外观(图, eng::SpriteShape::Circle, {0.9f, 0.9f},
           是头 ? eng::Color{0.75f, 0.15f, 0.35f, 1} : eng::Color{0.45f, 0.2f, 0.55f, 1});
      // Plates either side of every segment; the head gets jaws.
      eng::Object& 甲 = b.child(s, "甲");
      外观(甲, eng::SpriteShape::Box, {1.25f, 0.35f}, eng::Color{0.3f, 0.1f, 0.35f, 1}, 0);
      if (是头)
        for (int side : {-1, 1}) {
          eng::Object& 颚 = b.child(s, "颚");
          auto& j = 外观(颚, eng::SpriteShape::Polygon, {0.4f, 0.4f}, eng::Color{0.9f, 0.3f, 0.45f, 1}, 0);
          // Multiplying x by the side mirrors one jaw into the other; the tips at y 0.7 stick out
          // past the head's 0.45 radius.
          j.set_points({{side * 0.2f, 0.3f}, {side * 0.05f, 0.7f}, {side * 0.32f, 0.45f}});
        }
      接触伤害(b, s, 0.5f, 是头 ? 15 : 8, 3, 0.9f);
      死亡特效(b, s, 1.4f, eng::Color{0.7f, 0.3f, 0.8f, 0.6f});
      auto* ai = s.add<敌人AI_吞噬者>();
      ai->部位 = 是头 ? 部位类型::头部 : 部位类型::身体;
      // Links the chain front to back: 身体1 follows the head, 身体2 follows 身体1. The head gets no
      // superior.
      if (前) ai->上级 = 前->ref();
      // The same spacing the segments are laid out with, so the chain starts at its following
      // distance.
      ai->保持距离 = 间距;
      ai->冲刺半径 = 7;
      ai->加速度 = 10;
      ai->生物图标 = "Texture/UI/生物图标/吞噬者";
      ai->头颜色 = eng::Color{0.75f, 0.15f, 0.35f, 1};
      // The worm king of the nightmare: beaten by corrosion, it earns the poison achievement.
      s.add<毒杀成就挂钩>();
      // Moved on only after the link above is made, or a segment would become its own superior.
      前 = &s;
    }
    // The devourer's end, where its last segment died.
    auto* 后 = o.add<敌人死亡后>();
    // This is the literal word "null", not a null pointer.
    后->条件名称 = "null";
    后->实例化物体.物体 = b.load(k敌人_吞噬者_消散);
    后->实例化物体.坐标参照 = o.ref();
  });
}

}  // namespace

void 注册敌人模板_特殊类() {
  static bool done = false;
  if (done) return;
  done = true;
  定义自爆虫();
  // 路径 is a const char*, so both ball paths are spelled out here instead of using the string_view
  // constants. They must match the header, because the big ball loads the small one through
  // k敌人_冰球_小.
  定义冰球({.路径 = "敌人/冰球_小",
            .生命 = 20,
            .半径 = 0.3f,
            .最大体型 = 3,
            .接触伤害 = 5,
            .攻击长度 = 2,
            .颜色 = {0.82f, 0.55f, 1, 1},
            .召唤物 = {}});
  定义冰球({.路径 = "敌人/冰球",
            .生命 = 70,
            .半径 = 0.45f,
            .最大体型 = 2,
            .接触伤害 = 10,
            .攻击长度 = 3,
            .颜色 = {0.72f, 0.4f, 0.95f, 1},
            .召唤物 = k敌人_冰球_小});
  定义吞噬者();
}

}  // namespace content
