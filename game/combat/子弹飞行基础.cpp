#include "game/combat/子弹飞行基础.h"

#include "game/core/物理层.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/core/物品缓存.h"

子弹飞行基础::子弹飞行基础(const 子弹飞行基础& o)
    : eng::Comp<子弹飞行基础, 子弹属性>(o),
      生命周期(o.生命周期),
      碰撞(o.碰撞),
      飞行前特效(o.飞行前特效),
      是否回收进入缓存(o.是否回收进入缓存) {}

void 子弹飞行基础::on_enable() {
  // Every projectile flies on the projectile layer: bullets never touch bullets.
  object().set_layer(物理层::子弹);
  碰撞成功事件.clear();
  攻击判定成功事件.clear();
  生命周期结束事件.clear();
  已结束_ = false;

  if (碰撞 == 碰撞类型::非碰撞) {
    if (eng::Volume* v = object().get<eng::Volume>()) {
      v->set_enabled(false);  // no contact even in the frame of its removal
      eng::destroy(v);
    }
  }

  生命周期.x = std::max(0.0f, 生命周期.x);
  生命周期.y = std::max(0.0f, 生命周期.y);
  本次寿命_ = eng::rng().range(生命周期.x, 生命周期.y + 0.1f);
  if (寿命_) stop(寿命_);
  寿命_ = start(寿命流程(本次寿命_));

  if (eng::Object* 特效 = 飞行前特效.get())
    物品缓存::取_普通缓存组(特效, object().position(), {0, 0, object().angle()}, nullptr);
}

eng::Routine 子弹飞行基础::寿命流程(float 秒) {
  co_await eng::wait(秒);
  寿命_ = 0;
  生命周期结束事件.raise();
  结束();
}

void 子弹飞行基础::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) { 处理碰撞(&other.object()); }

void 子弹飞行基础::处理碰撞(eng::Object* 目标) {
  if (已结束_) return;
  碰撞成功事件.raise();
  if (碰撞 == 碰撞类型::碰撞结束) 结束();  // gone after this contact; its remaining steps still run
  if (!判断攻击(目标)) return;
  攻击判定成功事件.raise();
  if (碰撞 == 碰撞类型::碰撞并判定成功结束) 结束();
}

void 子弹飞行基础::结束() {
  if (已结束_) return;
  已结束_ = true;
  if (寿命_) {
    stop(寿命_);
    寿命_ = 0;
  }
  if (是否回收进入缓存)
    物品缓存::存_普通缓存组(&object());
  else
    eng::destroy(&object());
}
