/*
 * Registers the projectile templates together with the blasts and stage visuals they spawn. Small
 * helpers supply the common parts: a sprite, a kinematic trigger circle, camp colouring and
 * short-lived effects; each builder then adds the flight component and its numbers. Several
 * builders fetch other templates by path through the builder, so the blasts are registered before
 * the missiles and the mine, and the air-to-ground stages before the missile that strings them
 * together.
 */
#include "content/templates/子弹种类.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/判断攻击成功_生成.h"
#include "game/combat/子弹_普通.h"
#include "game/combat/子弹_导弹.h"
#include "game/combat/子弹_地雷.h"
#include "game/combat/子弹_弹射子弹限制.h"
#include "game/combat/子弹_光弹_等级提升.h"
#include "game/combat/子弹_电流束.h"
#include "game/combat/子弹_空对地导弹.h"
#include "game/combat/子弹_追踪火箭.h"
#include "game/combat/子弹_黑洞.h"
#include "game/combat/子弹伤害参数传递.h"
#include "game/combat/子弹阵营颜色修正.h"
#include "game/combat/子弹飞行_追踪.h"
#include "game/combat/触发物体_推力.h"
#include "game/combat/近战伤害.h"
#include "game/combat/阶段_后_生成.h"
#include "game/core/物理层.h"
#include "game/core/自动销毁.h"

namespace content {
namespace {

using 碰撞类型 = 子弹飞行基础::碰撞类型;

// Bodies sit below effects, so a blast covers the projectile that caused it; the gap leaves 11 for
// the mine's light.
constexpr int k弹体层级 = 10;
constexpr int k特效层级 = 12;

eng::SpriteRenderer* 图形(eng::Object& o, eng::SpriteShape s, eng::Vec2 size, eng::Color c, int order = k弹体层级) {
  auto* r = o.add<eng::SpriteRenderer>(s, size, c);
  r->sorting_order = order;
  return r;
}

/// A kinematic body with a trigger circle: how every projectile touches things.
void 触发圆(eng::Object& o, float r) {
  // Kinematic, so forces do not move it. The mine cannot use this helper, because its flight
  // component brings a dynamic body of its own.
  o.add<eng::Body>()->kinematic = true;
  o.add<eng::Volume>(eng::Volume::circle(r, true));
}

/// Camp colour of the listed sprites, by the projectile's tag.
void 阵营颜色(eng::Object& o, std::initializer_list<eng::SpriteRenderer*> 图) {
  auto* c = o.add<子弹阵营颜色修正>();
  // Only the listed sprites are recoloured. Callers draw those in white and leave effect sprites
  // out, which therefore keep their own colours.
  for (eng::SpriteRenderer* s : 图) c->图片组.push_back(s);
}

/// A short-lived effect child that ends by itself.
eng::Object& 特效(eng::Builder& b, eng::Object& parent, const char* 名, float 直径, eng::Color c, float 秒,
                 bool 激活 = true) {
  eng::Object& o = b.child(parent, 名);
  图形(o, eng::SpriteShape::Circle, {直径, 直径}, c, k特效层级);
  o.add<自动销毁>()->生命周期 = 秒;
  // Passing false builds the effect hidden, for a part that is turned on later, such as the plain
  // bullet's 后.
  o.set_active(激活);
  return o;
}

/// A blast: its damage circle is on for 0.1 s, then the object goes.
void 定义爆炸(const char* 路径, float 半径) {
  // The radius is captured by value because the builder can run after this function has returned.
  eng::define_template(路径, [半径](eng::Builder& b) {
    eng::Object& o = b.root();
    图形(o, eng::SpriteShape::Circle, {半径 * 2, 半径 * 2}, eng::Color::rgb8(255, 150, 40, 200), k特效层级);
    触发圆(o, 半径);
    o.set_layer(物理层::爆炸);
    auto* d = o.add<近战伤害>();
    d->方式 = 近战伤害::触发方式::开后一直关;
    d->伤害显示 = 近战伤害::伤害显示方式::在敌人;
    // Outlasts the damage window, so the flash stays visible after it has stopped hurting.
    o.add<自动销毁>()->生命周期 = 0.4f;
  });
}

void 定义普通子弹() {
  eng::define_template(k普通子弹, [](eng::Builder& b) {
    eng::Object& o = b.root();
    触发圆(o, 0.15f);
    auto* k = o.add<子弹_普通>();
    k->移速 = 14;
    k->飞行时间 = 3;
    // 子弹_普通 is given no reference to its children here, so take care with the names 前, 中 and 后,
    // which the black hole uses too.
    特效(b, o, "前", 0.5f, eng::Color::rgb8(255, 240, 170, 220), 0.08f);
    eng::Object& 中 = b.child(o, "中");
    auto* 弹 = 图形(中, eng::SpriteShape::Capsule, {0.18f, 0.45f}, {1, 1, 1, 1});
    特效(b, o, "后", 0.6f, eng::Color::rgb8(255, 220, 120, 200), 0.2f, false);
    阵营颜色(o, {弹});
  });
}

void 定义黑洞() {
  eng::define_template(k黑洞, [](eng::Builder& b) {
    eng::Object& o = b.root();
    触发圆(o, 0.3f);
    auto* k = o.add<子弹_黑洞>();
    k->移速 = 5;
    k->飞行时间 = 2;
    k->触发后销毁时间 = 4;
    特效(b, o, "前", 0.8f, eng::Color::rgb8(190, 120, 255, 200), 0.15f);
    eng::Object& 中 = b.child(o, "中");
    auto* 弹 = 图形(中, eng::SpriteShape::Circle, {0.6f, 0.6f}, {1, 1, 1, 1});
    // The black hole itself: a damaging circle pulsing every half second and a wider pull.
    eng::Object& 后 = b.child(o, "后");
    图形(后, eng::SpriteShape::Circle, {5, 5}, eng::Color::rgb8(40, 0, 70, 170), k特效层级);
    触发圆(后, 2.5f);
    auto* d = 后.add<近战伤害>();
    d->方式 = 近战伤害::触发方式::频闪;
    d->触发器动态开关频率 = 0.4f;
    eng::Object& 吸引 = b.child(后, "吸引");
    吸引.add<eng::Volume>(eng::Volume::circle(4, true));
    auto* p = 吸引.add<触发物体_推力>();
    p->方式 = 触发物体_推力::推力方式::固定推力;
    // Negative thrust pulls inward, and equal ends make the strength a fixed 6. The pull reaches 4
    // while the damage circle reaches 2.5, so enemies between the two are drawn toward the damage.
    p->推力 = {-6, -6};
    p->触发标签 = {可交互物体标签::敌人};
    // Off during flight, so the projectile neither pulls nor pulses on its way.
    后.set_active(false);
    // The damage dealer sits on 后 rather than on the root, so the projectile's damage values have
    // to be handed down to it.
    o.add<子弹伤害参数传递>()->传递目标 = 后.ref();
    阵营颜色(o, {弹});
  });
}

void 定义导弹() {
  eng::define_template(k导弹, [](eng::Builder& b) {
    eng::Object& o = b.root();
    auto* 弹 = 图形(o, eng::SpriteShape::Capsule, {0.25f, 0.7f}, {1, 1, 1, 1});
    触发圆(o, 0.25f);
    auto* k = o.add<子弹_导弹>();
    k->碰撞 = 碰撞类型::碰撞并判定成功结束;
    k->生命周期 = {5, 5};
    k->飞行时间 = 3;
    k->飞行速度 = 3;
    k->飞行加速度 = 8;
    // From 3 at 8 per second, the top speed of 14 is reached after about 1.4 s, well inside the 3
    // s of flight.
    k->飞行最高速度 = 14;
    auto* 命中 = o.add<判断攻击成功_生成>();
    命中->生成物 = b.load(k爆炸);
    // The trigger circle can overlap several targets at once; this keeps it to one blast.
    命中->只允许一次 = true;
    o.add<阶段_后_生成>()->生成物 = b.load(k爆炸);
    阵营颜色(o, {弹});
  });

  eng::define_template(k追踪导弹, [](eng::Builder& b) {
    eng::Object& o = b.root();
    auto* 弹 = 图形(o, eng::SpriteShape::Capsule, {0.25f, 0.7f}, {1, 1, 1, 1});
    触发圆(o, 0.25f);
    auto* k = o.add<子弹飞行_追踪_导弹>();
    k->碰撞 = 碰撞类型::碰撞并判定成功结束;
    k->生命周期 = {6, 6};
    k->自动寻敌半径 = 12;
    k->寻敌频率 = 0.5f;
    k->初始速度 = 4;
    k->最大速度 = 9;
    k->加速度 = 4;
    k->旋转初速度 = 90;
    k->旋转最大速度 = 360;
    // Turning builds up from 90 to 360 in 0.75 s, so the missile leaves in a wide arc and tightens
    // its turn later.
    k->旋转加速度 = 360;
    auto* 命中 = o.add<判断攻击成功_生成>();
    命中->生成物 = b.load(k爆炸);
    命中->只允许一次 = true;
    阵营颜色(o, {弹});
  });

  eng::define_template(k追踪火箭, [](eng::Builder& b) {
    eng::Object& o = b.root();
    auto* 弹 = 图形(o, eng::SpriteShape::Capsule, {0.2f, 0.55f}, {1, 1, 1, 1});
    触发圆(o, 0.2f);
    auto* k = o.add<子弹_追踪火箭>();
    // Searches for enemies only, and unlike the two missiles above it loads no blast.
    k->寻敌标签 = {寻敌标签::敌人};
    k->移动速度 = 6;
    阵营颜色(o, {弹});
  });
}

void 定义电流束() {
  eng::define_template(k电流束, [](eng::Builder& b) {
    eng::Object& o = b.root();
    o.add<eng::Body>()->kinematic = true;
    // Spans one unit along up from the beam's root; the strike stretches it to the launcher.
    eng::Volume v = eng::Volume::box({0.4f, 1}, true);
    // Moves the box from y -0.5..0.5 to 0..1. Stretched to length 5 it then covers 0..5 from the
    // root; a centred box would grow both ways, to -2.5..2.5.
    v.center = {0, 0.5f, 0};
    o.add<eng::Volume>(v);
    eng::Object& 图 = b.child(o, "图");
    图.set_local_position({0, 0.5f, 0});
    auto* s = 图形(图, eng::SpriteShape::Box, {0.2f, 1}, {1, 1, 1, 1}, k特效层级);
    auto* d = o.add<近战伤害>();
    d->伤害显示 = 近战伤害::伤害显示方式::在敌人;
    auto* k = o.add<子弹_电流束>();
    k->碰撞 = 碰撞类型::碰撞继续;
    k->生命周期 = {0.8f, 0.8f};
    k->sprite = s;
    k->传递半径 = 6;
    k->传递次数 = 4;
    阵营颜色(o, {s});
  });
}

void 定义空对地导弹() {
  eng::define_template(k空对地导弹_前段, [](eng::Builder& b) {
    eng::Object& o = b.root();
    图形(o, eng::SpriteShape::Circle, {0.9f, 0.9f}, eng::Color::rgb8(230, 230, 230, 160), k特效层级);
    o.add<自动销毁>()->生命周期 = 0.3f;
  });
  eng::define_template(k空对地导弹_飞行段, [](eng::Builder& b) {
    图形(b.root(), eng::SpriteShape::Capsule, {0.35f, 1}, eng::Color::rgb8(220, 220, 220));
  });
  eng::define_template(k空对地导弹_下落段, [](eng::Builder& b) {
    图形(b.root(), eng::SpriteShape::Capsule, {0.35f, 1}, eng::Color::rgb8(220, 220, 220));
  });
  eng::define_template(k空对地导弹_瞄准, [](eng::Builder& b) {
    // Order 1 puts the mark beneath projectile bodies and effects.
    auto* r = 图形(b.root(), eng::SpriteShape::Circle, {2.5f, 2.5f}, eng::Color::rgb8(255, 60, 60, 90), 1);
    r->outline_width = 0.08f;
    r->outline_color = eng::Color::rgb8(255, 60, 60);
  });
  eng::define_template(k空对地导弹, [](eng::Builder& b) {
    // The root has no sprite, body or trigger of its own: what is seen comes from the stage
    // templates, and the damage from the large blast loaded as 后段.
    auto* k = b.root().add<子弹_空对地导弹>();
    k->前段 = b.load(k空对地导弹_前段);
    k->飞行段 = b.load(k空对地导弹_飞行段);
    k->下落段 = b.load(k空对地导弹_下落段);
    k->瞄准 = b.load(k空对地导弹_瞄准);
    k->后段 = b.load(k大爆炸);
    k->寻敌Tag = {寻敌标签::Player, 寻敌标签::友方};
  });
}

void 定义地雷() {
  eng::define_template(k地雷, [](eng::Builder& b) {
    eng::Object& o = b.root();
    auto* 壳 = 图形(o, eng::SpriteShape::Circle, {0.6f, 0.6f}, {1, 1, 1, 1});
    auto* 灯 = 图形(o, eng::SpriteShape::Circle, {0.2f, 0.2f}, {1, 1, 1, 1}, k弹体层级 + 1);
    o.add<eng::Volume>(eng::Volume::circle(0.35f, true));
    auto* k = o.add<子弹_地雷>();  // brings its dynamic body
    k->碰撞 = 碰撞类型::碰撞并判定成功结束;
    k->生命周期 = {20, 20};
    k->推力范围 = {3, 5};
    k->阻力 = 2;
    // Both sprites go to the mine itself, which is why 阵营颜色 is not called here.
    k->需要修改颜色的渲染器 = {壳, 灯};
    auto* 命中 = o.add<判断攻击成功_生成>();
    命中->生成物 = b.load(k爆炸);
    命中->只允许一次 = true;
  });
}

void 定义光弹() {
  // Shared by both light bullets; it returns the root so the bouncing one can adjust what was
  // built.
  auto 光弹 = [](eng::Builder& b) -> eng::Object& {
    eng::Object& o = b.root();
    auto* 弹 = 图形(o, eng::SpriteShape::Circle, {0.3f, 0.3f}, {1, 1, 1, 1});
    触发圆(o, 0.15f);
    o.add<近战伤害>();
    auto* k = o.add<子弹_光弹_等级提升>();
    k->碰撞 = 碰撞类型::碰撞并判定成功结束;
    k->生命周期 = {4, 4};
    k->速度 = 5;
    阵营颜色(o, {弹});
    return o;
  };
  // Captured by copy, since the local lambda is gone once this function returns.
  eng::define_template(k光弹, [光弹](eng::Builder& b) { 光弹(b); });
  eng::define_template(k弹射光弹, [光弹](eng::Builder& b) {
    eng::Object& o = 光弹(b);
    // Replaces the 4 s set by the shared part: at speed 5 that is 40 units of travel instead of
    // 20, leaving room for bounces.
    o.get<子弹_光弹_等级提升>()->生命周期 = {8, 8};
    o.add<子弹_弹射子弹限制>()->弹射范围 = 8;
  });
}

}  // namespace

void 定义_子弹种类() {
  static bool done = false;
  if (done) return;
  done = true;
  定义爆炸(k爆炸, 1.2f);
  定义爆炸(k大爆炸, 2.5f);
  定义普通子弹();
  定义黑洞();
  定义导弹();
  定义电流束();
  定义空对地导弹();
  定义地雷();
  定义光弹();
}

}  // namespace content
