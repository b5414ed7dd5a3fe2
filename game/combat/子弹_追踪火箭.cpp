/*
 * The first run starts the life timer, searches and picks a heading; each frame then moves along
 * local up before turning, so a turn first shows in the next frame's step. Contacts go through the
 * base's hit routing.
 */
#include "game/combat/子弹_追踪火箭.h"

#include "engine/core/engine.h"
#include "game/core/物理层.h"
#include "game/combat/子弹飞行_追踪.h"
#include "game/core/物体相关处理.h"

void 子弹_追踪火箭::on_enable() { object().set_layer(物理层::子弹); }

void 子弹_追踪火箭::on_first_run() {
  eng::destroy(&object(), 生命时间);
  搜索();
  // A target facing 90 gives a start heading from 45 to 134.
  if (eng::Object* t = 目标.get())
    object().set_angle(t->angle() + float(eng::rng().range(-45, 45)));  // [−45, 44]
  else
    object().set_angle(float(eng::rng().range(0, 360)));  // [0, 359]
  // A found target stays the target until it is gone.
  every(1, 1, [this] {
    if (!目标) 搜索();
  });
}

void 子弹_追踪火箭::搜索() { 目标 = 子弹飞行_追踪::寻找目标(object().position(), 半径, 寻敌标签); }

void 子弹_追踪火箭::on_frame() {
  物体相关处理::移动_平移(object(), eng::Vec3{object().up(), 0}, 移动速度);
  if (eng::Object* t = 目标.get()) 物体相关处理::转向目标_插值(object(), t->position(), 旋转插值);
}

void 子弹_追踪火箭::设置子弹伤害(std::shared_ptr<伤害参数类> 参数) {
  子弹属性::设置子弹伤害(std::move(参数));
  if (伤害参数) 近战 = std::make_shared<攻击方式_近战>(伤害参数, 推力);
}

void 子弹_追踪火箭::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) {
  // The object may still get contacts after its destroy call, so the flag keeps one rocket from
  // dealing a second hit.
  if (已命中_) return;
  if (!判断攻击(&other.object(), object().position(), 推力)) return;
  已命中_ = true;
  eng::destroy(&object());
}
