/*
 * Registers the world objects that certain passive items act through, and the item-bar squares of
 * those items. Each square starts from 道具格外观, adds the item's component and stores in it the world
 * template obtained with b.load; some squares also get a small control button. The component, not
 * this code, decides when the loaded template is used. Within each group the world template is
 * registered ahead of the square that loads it, and 定义_友方单位 runs before everything else.
 */
#include "content/templates/被动道具_伴随.h"

#include <string>

#include "content/sounds/音效.h"
#include "content/templates/友方单位.h"
#include "content/templates/爆炸粒子.h"
#include "content/templates/被动道具.h"
#include "content/templates/阵营配色.h"
#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/core/ui_widgets.h"
#include "game/allies/友方属性.h"
#include "game/allies/道具_僚机.h"
#include "game/allies/道具_僚机_僚机行动.h"
#include "game/allies/道具_长老之旗.h"
#include "game/combat/寻敌标签.h"
#include "game/combat/子弹_追踪火箭.h"
#include "game/combat/近战伤害.h"
#include "game/core/自动销毁.h"
#include "game/core/配件类.h"
#include "game/items/物品掉落.h"
#include "game/items/道具_灵魂收割.h"
#include "game/items/道具_追击火箭.h"
#include "game/items/道具_零件回收机.h"
#include "game/items/道具_高温装甲.h"
#include "game/items/道具_齿轮.h"
#include "game/items/道具控制按钮.h"
#include "game/ui/播放音效.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

constexpr int k伴随层级 = 11;

// This is the path that the common registration checks before filling in its plain square, so a
// square defined here under it is left in place.
std::string 道具路径(const char* 名) { return 配件类::模板前缀(道具种类::被动道具) + 名; }

// Returns the renderer so that callers can add an outline; without 次序 the shape is drawn at layer
// 11.
eng::SpriteRenderer& 形(eng::Object& o, eng::SpriteShape s, eng::Vec2 尺寸, eng::Color c, int 次序 = k伴随层级) {
  auto* r = o.add<eng::SpriteRenderer>(s, 尺寸, c);
  r->sorting_order = 次序;
  return *r;
}

eng::Color 透明(eng::Color c, float a) { return {c.r, c.g, c.b, a}; }

/// A sound the object plays as soon as it appears.
void 出场音效(eng::Object& o, const char* 音效) {
  o.add<eng::AudioSource>();
  auto* s = o.add<播放音效>();
  s->音效组 = {音效};
  s->是否启用时播放 = true;
  s->播放销毁 = false;
}

/// The control on an item's square: a small button in its top-left corner sending 消息名.
void 控制(eng::Object& root, const char* 文字, const char* 消息名) {
  using namespace 界面;
  // The button's own callback is empty on purpose: the message name goes to the 道具控制按钮 added on
  // the next line.
  auto& b = 按钮(root, k道具控制, 文字, 左上, {26, -16}, {48, 28}, [] {}, 颜色::按钮, 18);
  b.object().add<道具控制按钮>()->消息名 = 消息名;
}

// ---- the deployables ----

void 定义α战机() {
  eng::define_template(kα战机, [](eng::Builder& b) {
    eng::Object& root = b.root();
    root.add<eng::Body>()->kinematic = true;
    root.add<eng::Volume>(eng::Volume::circle(0.45f, true));
    友方单位属性(root, 150, "Texture/UI/生物图标/喷气战斗机");
    auto* w = root.add<道具_僚机_僚机行动>();
    w->独立作战距离 = 12;
    w->攻击半径 = 5;
    w->寻敌距离 = 10;
    w->移动速度 = 6;
    w->寻敌频率 = 1;
    eng::Object& 模型 = b.child(root, "模型");
    // The size equals the extent of the points set below: x runs from -0.55 to 0.55, which is 1.1,
    // and y from -0.5 to 0.7, which is 1.2.
    auto& 身 = 友方画(模型, eng::SpriteShape::Polygon, {1.1f, 1.2f}, k友方主色, 26);
    // A delta wing with a forked tail, smaller and sharper than the jet.
    身.set_points({{0, 0.7f}, {-0.55f, -0.35f}, {-0.25f, -0.25f}, {0, -0.5f}, {0.25f, -0.25f}, {0.55f, -0.35f}});
    eng::Object& 座舱 = b.child(模型, "座舱");
    座舱.set_local_position({0, 0.12f, 0});
    友方画(座舱, eng::SpriteShape::Circle, {0.22f, 0.3f}, k友方副色, 27);
    eng::Object& 尾焰 = b.child(模型, "尾焰");
    尾焰.set_local_position({0, -0.55f, 0});
    // Order 25 keeps the flame behind the body at 26, while the cockpit at 27 lies over it.
    友方画(尾焰, eng::SpriteShape::Circle, {0.18f, 0.26f}, eng::Color{0.55f, 0.9f, 1, 0.9f}, 25);
    友方武器槽(b, {0, 0.25f}, 10);
    友方死亡特效(b, 0.5f);
  });
}

void 定义零件回收机() {
  eng::define_template(k零件回收机, [](eng::Builder& b) {
    eng::Object& root = b.root();
    // A sturdy post that nothing can break: it only turns scrap into crates.
    root.set_tag("友方");
    root.add<eng::Body>()->kinematic = true;
    root.add<eng::Volume>(eng::Volume::circle(0.8f));
    友方画(root, eng::SpriteShape::Box, {1.6f, 1.6f}, 暗色(k友方主色, 0.75f), 8);
    eng::Object& 口 = b.child(root, "回收口");
    友方画(口, eng::SpriteShape::Circle, {1.0f, 1.0f}, k友方副色, 9);
    eng::Object& 齿 = b.child(口, "齿");
    友方画(齿, eng::SpriteShape::Box, {0.7f, 0.18f}, k友方主色, 10);
    auto* d = root.add<物品掉落>();
    // Triggered by the recycler itself, so it drops in every mode, the defence mode included.
    d->掉落方式 = 物品掉落::掉落方式类型::触发;
    d->掉落内容 = {掉落物品参数{物品池类型::低级, 1, 1.0f}};
    root.add<道具_零件回收机>()->获得道具频率 = 30;
  });
}

/// A deployable's square: the item and its deploy control.
void 定义可部署道具(const char* 名, const char* 部署物) {
  // The lambda captures the bare pointer and not a copy of the text, so 部署物 must stay valid as
  // long as the template can be built. A string constant does; the c_str() of a temporary would
  // not.
  eng::define_template(道具路径(名), [部署物](eng::Builder& b) {
    道具格外观(b);
    b.root().add<道具_僚机>()->僚机 = b.load(部署物);
    控制(b.root(), "放置", "生成僚机");
  });
}

// ---- gears ----

void 定义齿轮() {
  eng::define_template(k齿轮组, [](eng::Builder& b) {
    // The ring itself is only the frame the gears rest in; a faint circle marks it.
    auto& 环 = 形(b.root(), eng::SpriteShape::Circle, {6.6f, 6.6f}, eng::Color{0, 0, 0, 0}, 3);
    环.outline_width = 0.04f;
    // The fill above has zero alpha, so this outline is the only part of the ring that shows.
    环.outline_color = 透明(k友方副色, 0.3f);
  });
  eng::define_template(k齿轮, [](eng::Builder& b) {
    eng::Object& root = b.root();
    root.add<eng::Body>()->kinematic = true;
    // A radius of 0.45 matches the 0.9 wide disc drawn below; the teeth reach beyond it and do not
    // widen the contact area.
    root.add<eng::Volume>(eng::Volume::circle(0.45f, true));
    auto* d = root.add<近战伤害>();
    d->伤害 = 30;
    d->类型 = 伤害参数类型::物理伤害;
    d->推力 = 1;
    d->伤害显示 = 近战伤害::伤害显示方式::在敌人;
    auto* a = root.add<道具_齿轮_动作>();
    a->初始速度 = 6;
    a->旋转初速度 = 120;
    a->旋转最大速度 = 720;
    a->旋转加速度 = 540;
    eng::Object& 显示 = b.child(root, "显示");
    auto& 轮 = 形(显示, eng::SpriteShape::Circle, {0.9f, 0.9f}, k友方主色);
    轮.outline_width = 0.06f;
    轮.outline_color = 暗色(k友方主色, 0.5f);
    // Four bars at 0, 45, 90 and 135 degrees make eight teeth, because each bar crosses the centre
    // and shows at both ends. A bar is 1.15 long, so each end reaches 0.575 from the centre, 0.125
    // past the disc's edge. Drawing them one layer lower hides their middles behind the disc.
    for (int i = 0; i < 4; ++i) {
      eng::Object& 齿 = b.child(显示, "齿");
      齿.set_local_angle(45.0f * static_cast<float>(i));
      形(齿, eng::SpriteShape::Box, {1.15f, 0.2f}, k友方副色, k伴随层级 - 1);
    }
    eng::Object& 轴 = b.child(显示, "轴");
    形(轴, eng::SpriteShape::Circle, {0.3f, 0.3f}, 暗色(k友方副色, 0.6f), k伴随层级 + 1);
  });
  eng::define_template(道具路径("齿轮"), [](eng::Builder& b) {
    道具格外观(b);
    auto* g = b.root().add<道具_齿轮>();
    g->齿轮组 = b.load(k齿轮组);
    g->齿轮样式 = b.load(k齿轮);
  });
}

// ---- heat armour ----

void 定义高温装甲() {
  eng::define_template(k高温光环, [](eng::Builder& b) {
    eng::Object& root = b.root();
    root.add<eng::Volume>(eng::Volume::circle(1.5f, true));
    // The circle is 3 across to match the volume's radius of 1.5, so the visible edge is where
    // contact begins. Change the two together.
    auto& 圈 = 形(root, eng::SpriteShape::Circle, {3, 3}, 透明(k友方副色, 0.18f), 1);
    圈.outline_width = 0.06f;
    圈.outline_color = 透明(k友方主色, 0.5f);
    auto* d = root.add<道具_高温装甲_近战伤害>();
    d->阵营 = 阵营::Player;
    d->类型 = 伤害参数类型::火伤害;
    d->推力 = 2;
    eng::Object& 热浪 = b.child(root, "热浪");
    形(热浪, eng::SpriteShape::Circle, {1.6f, 1.6f}, 透明(k友方主色, 0.12f), 1);
  });
  eng::define_template(道具路径("高温装甲"), [](eng::Builder& b) {
    道具格外观(b);
    b.root().add<道具_高温装甲>()->攻击模块物体 = b.load(k高温光环);
  });
}

// ---- soul harvest and pursuit rockets ----

/// A homing projectile of the player's side that strikes the enemies it finds.
void 定义追踪弹(const char* 路径, float 半径, float 速度, float 寿命, eng::SpriteShape 样式, eng::Vec2 尺寸) {
  eng::define_template(路径, [=](eng::Builder& b) {
    eng::Object& o = b.root();
    o.add<eng::Body>()->kinematic = true;
    o.add<eng::Volume>(eng::Volume::circle(半径, true));
    auto* k = o.add<子弹_追踪火箭>();
    k->寻敌标签 = {寻敌标签::敌人};
    // This is the component's own field, fixed at 14 for both projectiles; the parameter of the
    // same name only sizes the volume above.
    k->半径 = 14;
    k->移动速度 = 速度;
    k->生命时间 = 寿命;
    k->推力 = 1;
    auto& 身 = 形(o, 样式, 尺寸, k友方副色);
    身.outline_width = 0.04f;
    身.outline_color = 暗色(k友方主色, 0.6f);
    eng::Object& 尾 = b.child(o, "尾迹");
    // The trail sits behind a nose that points along positive y. For the rocket, 0.6 long, the
    // offset is 0.36, just past the tail at 0.3; for the soul, 0.45 across, it is 0.27 against an
    // edge at 0.225.
    尾.set_local_position({0, -尺寸.y * 0.6f, 0});
    形(尾, eng::SpriteShape::Circle, {尺寸.x * 0.8f, 尺寸.x * 0.8f}, 透明(k友方主色, 0.6f), k伴随层级 - 1);
  });
}

void 定义灵魂与火箭() {
  定义追踪弹(k灵魂, 0.25f, 7, 4, eng::SpriteShape::Circle, {0.45f, 0.45f});
  定义追踪弹(k伴随追击火箭, 0.2f, 8, 5, eng::SpriteShape::Capsule, {0.22f, 0.6f});
  eng::define_template(道具路径("灵魂收割"), [](eng::Builder& b) {
    道具格外观(b);
    b.root().add<道具_灵魂收割>()->释放目标 = b.load(k灵魂);
  });
  eng::define_template(道具路径("追击火箭"), [](eng::Builder& b) {
    道具格外观(b);
    auto* r = b.root().add<道具_追击火箭>();
    r->子弹_火箭 = b.load(k伴随追击火箭);
    // Damage and its type are set on the item, since the rocket template from 定义追踪弹 sets neither.
    r->伤害 = 60;
    r->类型 = 伤害参数类型::火伤害;
  });
}

// ---- the elder's banner ----

void 定义长老之旗() {
  eng::define_template(k长老之旗爆炸, [](eng::Builder& b) {
    eng::Object& o = b.root();
    // The disc is 5 across, the same reach as the volume's radius of 2.5, so the picture shows the
    // area that is hit.
    形(o, eng::SpriteShape::Circle, {5, 5}, 透明(k友方副色, 0.55f), 12);
    o.add<eng::Body>()->kinematic = true;
    o.add<eng::Volume>(eng::Volume::circle(2.5f, true));
    auto* d = o.add<近战伤害>();
    d->方式 = 近战伤害::触发方式::开后一直关;
    d->伤害显示 = 近战伤害::伤害显示方式::在敌人;
    d->类型 = 伤害参数类型::火伤害;
    d->推力 = 3;
    添加爆炸粒子(o, k友方副色, 2.5f, 0.4f);
    出场音效(o, k音效_爆炸_大);
    auto* 寿 = o.add<自动销毁>();
    // Sparks are emitted during the first 0.05 s and live at most 0.4 s, so the last are gone by
    // 0.45 s, within this life of 0.5 s. Raise it along with the spark time.
    寿->生命周期 = 0.5f;
    寿->当前时间 = 0.5f;
  });
  eng::define_template(道具路径("长老之旗"), [](eng::Builder& b) {
    using namespace 界面;
    道具格外观(b);
    eng::Object& root = b.root();
    auto* 旗 = root.add<道具_长老之旗>();
    旗->生成物 = b.load(k长老之旗爆炸);
    // The cooldown darkens the square from the top, emptying as it runs out.
    auto& 冷却 = 图片(root, "冷却", 中心, {0, 0}, {k道具格尺寸, k道具格尺寸}, {0, 0, 0, 0.55f});
    冷却.fill = eng::UiImage::Fill::Vertical;
    // Starts empty, so the square is not darkened before the first use.
    冷却.fill_amount = 0;
    // The overlay covers the whole square and would otherwise keep the pointer from the hover
    // listener that opens the tooltip.
    冷却.raycast_target = false;
    旗->冷却 = eng::Ref<eng::UiImage>(&冷却);
    控制(root, "引爆", "使用道具");
  });
}

}  // namespace

void 定义_被动道具_伴随() {
  // The flag holds for the whole process: a template replaced afterwards is not put back by
  // calling this again, unlike in 定义_被动道具_效果.
  static bool done = false;
  if (done) return;
  done = true;
  定义_友方单位();
  定义α战机();
  定义零件回收机();
  定义可部署道具("α战机", kα战机);
  定义可部署道具("喷气战斗机", k喷气战斗机);
  定义可部署道具("固定炮台", k防御塔);
  定义可部署道具("零件回收机", k零件回收机);
  定义齿轮();
  定义高温装甲();
  定义灵魂与火箭();
  定义长老之旗();
}

}  // namespace content
