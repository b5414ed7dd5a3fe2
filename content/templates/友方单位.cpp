/*
 * Builds the three allied unit templates from shared helpers and registers them by path. The tower
 * and the jet fighter follow one pattern: a kinematic body with a circle volume on the root,
 * attributes, their own behaviour, a model child, then a weapon slot and a switched-off death
 * effect. The producer has no attributes and no slot; it is a pad that holds the tower template
 * and a reference to an effect child. The tower is registered first because the producer's builder
 * loads it by path.
 */
#include "content/templates/友方单位.h"

#include <string>

#include "content/sounds/音效.h"
#include "content/templates/炮台.h"
#include "content/templates/爆炸粒子.h"
#include "content/templates/阵营配色.h"
#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/allies/僚机基础.h"
#include "game/allies/友方属性.h"
#include "game/allies/喷气战斗机.h"
#include "game/allies/生产机.h"
#include "game/allies/防御塔基础.h"
#include "game/combat/受击闪光.h"
#include "game/core/生物登记表.h"
#include "game/combat/寻敌标签.h"
#include "game/combat/武器槽.h"
#include "game/combat/自动寻敌.h"
#include "game/enemies/敌人死亡特效.h"
#include "game/ui/播放音效.h"

namespace content {

// Returns the renderer so a caller can refine it: the jet replaces its points, the producer's pad
// its outline. Such overrides have to follow the call, which sets the order and outline itself.
eng::SpriteRenderer& 友方画(eng::Object& o, eng::SpriteShape 形, eng::Vec2 尺寸, eng::Color 色, int 次序) {
  auto* s = o.add<eng::SpriteRenderer>(形, 尺寸, 色);
  s->sorting_order = 次序;
  s->outline_width = 0.05f;
  s->outline_color = 暗色(色, 0.4f);
  return *s;
}

友方属性& 友方单位属性(eng::Object& o, int 生命, const char* 图标) {
  auto* a = o.add<友方属性>();
  a->生命 = 生命;
  a->图标类型 = 图标显示类型::友方图标;
  a->图标 = 图标;
  auto* 声源 = o.add<eng::AudioSource>();
  o.add<播放音效>()->播放销毁 = false;
  a->播放音效 = eng::Ref<eng::AudioSource>(声源);
  a->受伤音效 = {k音效_命中};
  a->死亡音效 = {k音效_爆炸_小};
  o.add<受击闪光>();
  // Listed in management mode's vehicle switcher, with its own slots.
  o.add<生物登记>()->UI展示图片 = 图标;
  return *a;
}

void 友方死亡特效(eng::Builder& b, float 半径) {
  eng::Object& fx = b.child(b.root(), "死亡特效");
  // The sprite takes a full size, not a radius, so the tower's 0.8 gives a circle 1.6 across.
  auto* flash = fx.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{2 * 半径, 2 * 半径},
                                            eng::Color{k友方副色.r, k友方副色.g, k友方副色.b, 0.7f});
  flash->sorting_order = 4;
  auto* effect = fx.add<敌人死亡特效>();
  effect->生命周期 = 0.35f;
  effect->spriteRenderer = eng::Ref<eng::SpriteRenderer>(flash);
  添加爆炸粒子(fx, k友方副色, 半径, 0.35f);
  // Left active, the flash would show from the moment the unit appears.
  fx.set_active(false);
}

void 友方武器槽(eng::Builder& b, eng::Vec2 位置, float 射程) {
  eng::Object& 模块 = b.child(b.root(), "攻击模块");
  eng::Object& o = b.child(模块, "武器槽1");
  o.set_tag("武器槽");
  // 攻击模块 stays at the unit's origin, so the offset is relative to the unit: the jet's 0.2 moves
  // its gun from the centre toward the nose.
  o.set_local_position({位置.x, 位置.y, 0});
  auto* 寻敌 = o.add<自动寻敌>();
  寻敌->半径 = 射程;
  寻敌->频率 = 0.5f;
  寻敌->寻敌Tag = {寻敌标签::敌人, 寻敌标签::建筑};
  auto* 槽 = o.add<武器槽>();
  槽->类型 = 武器槽类型::僚机武器;
  槽->部位 = 配件部位::攻击A;
  槽->初始炮台ID = k友方机枪Lv1;
}

namespace {

void 定义防御塔() {
  eng::define_template(k防御塔, [](eng::Builder& b) {
    eng::Object& root = b.root();
    // A post the player's vehicle bumps into; enemies shoot at it.
    root.add<eng::Body>()->kinematic = true;
    root.add<eng::Volume>(eng::Volume::circle(0.6f));
    友方单位属性(root, 300, "Texture/UI/生物图标/防御塔");
    root.add<防御塔基础>();
    eng::Object& 模型 = b.child(root, "模型");
    友方画(模型, eng::SpriteShape::Box, {1.3f, 1.3f}, 暗色(k友方主色, 0.7f), 8);
    eng::Object& 环 = b.child(模型, "环");
    友方画(环, eng::SpriteShape::Circle, {1.0f, 1.0f}, k友方主色, 9);
    for (int i = 0; i < 4; ++i) {
      eng::Object& 脚 = b.child(模型, "脚");
      // The low bit of i picks the side in x, the next bit the side in y: 0 gives (-0.62, -0.62),
      // 1 gives (0.62, -0.62), 2 gives (-0.62, 0.62) and 3 gives (0.62, 0.62).
      const float x = (i % 2 ? 1.0f : -1.0f) * 0.62f, y = (i / 2 ? 1.0f : -1.0f) * 0.62f;
      脚.set_local_position({x, y, 0});
      友方画(脚, eng::SpriteShape::Circle, {0.3f, 0.3f}, k友方副色, 9);
    }
    友方武器槽(b, {0, 0}, 11);
    友方死亡特效(b, 0.8f);
  });
}

void 定义喷气战斗机() {
  eng::define_template(k喷气战斗机, [](eng::Builder& b) {
    eng::Object& root = b.root();
    // Flies over everything; the trigger is what shots hit and what keeps wingmen apart.
    root.add<eng::Body>()->kinematic = true;
    root.add<eng::Volume>(eng::Volume::circle(0.5f, true));
    友方单位属性(root, 200, "Texture/UI/生物图标/喷气战斗机");
    auto* w = root.add<喷气战斗机>();
    w->独立作战距离 = 12;
    w->攻击半径 = 4;
    w->寻敌距离 = 9;
    w->移动速度 = 5.5f;
    w->寻敌频率 = 1;
    w->旋转速度_插值 = 0.05f;
    eng::Object& 模型 = b.child(root, "模型");
    auto& 身 = 友方画(模型, eng::SpriteShape::Polygon, {1.2f, 1.4f}, k友方主色, 26);
    // The nose points along +y; the third point, at -0.3, lies above the wing tips at -0.55 and
    // cuts a notch into the tail.
    身.set_points({{0, 0.75f}, {-0.6f, -0.55f}, {0, -0.3f}, {0.6f, -0.55f}});
    eng::Object& 座舱 = b.child(模型, "座舱");
    座舱.set_local_position({0, 0.15f, 0});
    友方画(座舱, eng::SpriteShape::Circle, {0.28f, 0.36f}, k友方副色, 27);
    for (int side : {-1, 1}) {
      eng::Object& 尾焰 = b.child(模型, side < 0 ? "左尾焰" : "右尾焰");
      尾焰.set_local_position({side * 0.22f, -0.55f, 0});
      // Order 25 keeps the flames behind the hull at 26 and the canopy at 27.
      友方画(尾焰, eng::SpriteShape::Circle, {0.16f, 0.24f}, eng::Color{1, 0.75f, 0.35f, 0.9f}, 25);
    }
    友方武器槽(b, {0, 0.2f}, 9);
    友方死亡特效(b, 0.6f);
  });
}

void 定义生产机() {
  eng::define_template(k生产机, [](eng::Builder& b) {
    eng::Object& root = b.root();
    root.set_tag("友方");
    // The pad only notices the player standing on it.
    root.add<eng::Body>()->kinematic = true;
    root.add<eng::Volume>(eng::Volume::circle(1.6f, true));
    auto& 垫 = 友方画(root, eng::SpriteShape::Circle, {3.2f, 3.2f}, eng::Color{k友方主色.r, k友方主色.g, k友方主色.b, 0.35f}, 2);
    垫.outline_width = 0.1f;
    垫.outline_color = k友方副色;
    // A cross marks the spot the product stands on.
    eng::Object& 横 = b.child(root, "标记");
    友方画(横, eng::SpriteShape::Box, {1.6f, 0.2f}, k友方副色, 3);
    eng::Object& 竖 = b.child(root, "标记");
    友方画(竖, eng::SpriteShape::Box, {0.2f, 1.6f}, k友方副色, 3);
    eng::Object& 特效 = b.child(root, "特效");
    auto& 光 = 友方画(特效, eng::SpriteShape::Circle, {2.6f, 2.6f}, eng::Color{k友方副色.r, k友方副色.g, k友方副色.b, 0.45f}, 3);
    光.outline_width = 0.12f;
    光.outline_color = eng::Color{1, 1, 1, 0.8f};
    特效.set_active(false);
    auto* p = root.add<生产机>();
    p->生产机_样式 = b.load(k防御塔);
    p->特效 = 特效.ref();
    p->建筑时间 = 5;
  });
}

}  // namespace

void 定义_友方单位() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made while registration is under way also returns at
  // once.
  done = true;
  定义防御塔();
  定义喷气战斗机();
  定义生产机();
}

}  // namespace content
