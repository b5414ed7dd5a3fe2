/*
 * Registers buffs, explosions and two trigger fields as templates. 定义爆炸 builds the explosions from
 * one parameter struct: a disc, a trigger circle of the same radius, the damage component, and
 * optionally a buff and a lifetime. The buffs are registered first, because explosions load them
 * by path. The shockwave and the deflector are built on their own and use no volume here.
 */
#include "content/templates/近战与buff.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "game/combat/Buff_弱效麻痹.h"
#include "game/combat/Buff_灼烧.h"
#include "game/combat/Buff_维修站持续治疗.h"
#include "game/combat/Buff_腐蚀.h"
#include "game/combat/近战伤害.h"
#include "game/combat/触发物体_子弹处理.h"
#include "game/combat/触发物体_推力.h"
#include "game/core/自动销毁.h"

namespace content {
namespace {

using 方式 = 近战伤害::触发方式;

/// A flat disc drawn under the units, its diameter the volume's.
void 圆盘(eng::Object& o, float 半径, eng::Color 颜色, int 次序 = -1) {
  auto* s = o.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{2 * 半径, 2 * 半径}, 颜色);
  s->sorting_order = 次序;
}

eng::Volume& 触发圆(eng::Object& o, float 半径) {
  auto* v = o.add<eng::Volume>();
  v->shape = eng::Shape::Circle;
  v->radius = 半径;
  v->trigger = true;
  return *v;
}

// Both fields get the same value, so the timer's current time agrees with its full length from the
// start.
void 寿命(eng::Object& o, float 秒) {
  auto* d = o.add<自动销毁>();
  d->生命周期 = 秒;
  d->当前时间 = 秒;
}

// Defaults for a plain short blast; a call names only what differs. Designated initialisers must
// follow declaration order, so moving a field here breaks the calls in 定义爆炸们.
struct 爆炸参数 {
  float 半径 = 1.5f;
  int 伤害 = 0;
  伤害参数类型 类型 = 伤害参数类型::物理伤害;
  float 推力 = 0;
  eng::Color 颜色{1.0f, 0.55f, 0.1f, 0.75f};
  std::string_view buff = {};  // empty: none
  int buff层数 = 1;
  float 寿命 = 0.5f;      // 0: lives with its carrier
  方式 开关 = 方式::开后一直关;
  float 关闭时间 = 0;
};

void 定义爆炸(std::string_view 路径, 爆炸参数 p) {
  // The path becomes an owned string and p is copied, but p.buff is still only a view, so it must
  // point to text that lives as long as the builder, such as the path constants.
  eng::define_template(std::string(路径), [p](eng::Builder& b) {
    eng::Object& o = b.root();
    圆盘(o, p.半径, p.颜色);
    触发圆(o, p.半径);
    auto* m = o.add<近战伤害>();
    m->伤害显示 = 近战伤害::伤害显示方式::在敌人;
    m->方式 = p.开关;
    m->触发器动态开关频率 = p.关闭时间;
    m->伤害 = p.伤害;
    m->类型 = p.类型;
    m->推力 = p.推力;
    // Without a buff path nothing is attached, and buff层数 is ignored.
    if (!p.buff.empty()) {
      m->Buff附加 = b.load(p.buff);
      m->Buff层数 = p.buff层数;
    }
    // A lifetime of 0 adds no 自动销毁 at all, so the object does not remove itself; k火焰 relies on
    // this.
    if (p.寿命 > 0) 寿命(o, p.寿命);
  });
}

/// The small marker a buff shows over its target.
void 标记(eng::Object& o, eng::Color 颜色) {
  auto* s = o.add<eng::SpriteRenderer>(eng::SpriteShape::Circle, eng::Vec2{0.5f, 0.5f}, 颜色);
  s->sorting_order = 5;
}

void 定义Buff() {
  eng::define_template(std::string(kBuff_弱效麻痹), [](eng::Builder& b) {
    auto* buff = b.root().add<Buff_弱效麻痹>();
    // The maximum of 2 s lies above the 1 s of a single application, while the other buffs here
    // have both values equal.
    buff->持续时间 = 1;
    buff->最大持续时间 = 2;
    buff->最大层数 = 1;
    标记(b.root(), eng::Color{0.45f, 0.6f, 1.0f, 0.8f});
  });
  // The tinder: five stacks set off the detonator; each stack wears off on its own.
  eng::define_template(std::string(kBuff_火种), [](eng::Builder& b) {
    auto* buff = b.root().add<Buff_灼烧>();
    buff->持续时间 = 3;
    buff->最大持续时间 = 3;
    buff->最大层数 = 5;
    buff->消退类型 = Buff基础::buff消退类型::持续时间减少层;
    buff->伤害间隔 = 0.5f;
    buff->每次伤害 = 10;
    标记(b.root(), eng::Color{1.0f, 0.35f, 0.05f, 0.8f});
  });
  eng::define_template(std::string(kBuff_腐蚀), [](eng::Builder& b) {
    auto* buff = b.root().add<Buff_腐蚀>();
    buff->持续时间 = 3;
    buff->最大持续时间 = 3;
    buff->最大层数 = 10;
    buff->消退类型 = Buff基础::buff消退类型::持续时间减少层;
    buff->每层伤害 = 1;
    buff->伤害频率 = 0.5f;
    buff->百分百伤害 = 1;
    buff->百分百伤害上限 = 20;
    标记(b.root(), eng::Color{0.1f, 0.6f, 0.1f, 0.8f});
  });
  eng::define_template(std::string(kBuff_维修站持续治疗), [](eng::Builder& b) {
    auto* buff = b.root().add<Buff_维修站持续治疗>();
    buff->持续时间 = 3;
    buff->最大持续时间 = 3;
    buff->最大层数 = 1;
    buff->治疗量 = 10;
    标记(b.root(), eng::Color{0.2f, 0.9f, 0.3f, 0.8f});
  });
}

void 定义爆炸们() {
  // Calls that leave out .伤害 keep it at 0: these first three carry a buff instead, and k无人机自爆
  // below only a push. k引爆器爆炸 is the one that brings its own number.
  定义爆炸(k火焰爆炸, {.半径 = 2, .类型 = 伤害参数类型::火伤害, .颜色 = {1.0f, 0.3f, 0.0f, 0.7f}, .buff = kBuff_火种});
  定义爆炸(k酸液爆炸, {.半径 = 2, .类型 = 伤害参数类型::腐蚀伤害, .颜色 = {0.3f, 0.8f, 0.1f, 0.7f}, .buff = kBuff_腐蚀});
  定义爆炸(k电击, {.半径 = 1.5f, .类型 = 伤害参数类型::雷电伤害, .颜色 = {0.4f, 0.6f, 1.0f, 0.7f}, .buff = kBuff_弱效麻痹});
  定义爆炸(k引爆器爆炸,
           {.半径 = 3, .伤害 = 300, .类型 = 伤害参数类型::火伤害, .推力 = 3, .颜色 = {1.0f, 0.25f, 0.0f, 0.8f}});
  定义爆炸(k无人机自爆, {.半径 = 2.5f, .推力 = 2, .颜色 = {1.0f, 0.7f, 0.2f, 0.75f}});
  // The flame stays on its carrier, so it strobes with 0.2 as its switching value where the short
  // blasts keep the default mode.
  定义爆炸(k火焰, {.半径 = 1,
                   .类型 = 伤害参数类型::火伤害,
                   .颜色 = {1.0f, 0.4f, 0.0f, 0.5f},
                   .buff = kBuff_火种,
                   .寿命 = 0,
                   .开关 = 方式::频闪,
                   .关闭时间 = 0.2f});
}

void 定义触发物体() {
  eng::define_template(std::string(k冲击波), [](eng::Builder& b) {
    eng::Object& o = b.root();
    圆盘(o, 4, eng::Color{0.9f, 0.9f, 1.0f, 0.35f});
    auto* p = o.add<触发物体_推力>();
    p->触发标签 = {可交互物体标签::敌人};
    p->方式 = 触发物体_推力::推力方式::距离减弱;
    p->推力 = {6, 2};
    // The reach belongs to the component and the disc only shows it, so the 4 here and the one
    // passed to 圆盘 must change together. The same holds for 触发半径 in the deflector.
    p->触发范围 = 4;
    寿命(o, 0.3f);
  });
  // Unlike the shockwave, the deflector gets no lifetime here, so whatever creates it decides when
  // it ends.
  eng::define_template(std::string(k子弹偏转), [](eng::Builder& b) {
    eng::Object& o = b.root();
    圆盘(o, 4, eng::Color{0.3f, 0.7f, 1.0f, 0.25f});
    auto* d = o.add<触发物体_子弹处理>();
    d->触发标签 = {可交互物体标签::敌人子弹};
    d->触发半径 = 4;
  });
}

}  // namespace

void 定义_近战与buff() {
  static bool done = false;
  if (done) return;
  done = true;
  定义Buff();
  定义爆炸们();
  定义触发物体();
}

}  // namespace content
