// The flight projectile: a projectile that lives for a time drawn from a
// range, decides by its collision mode what a contact means, and raises
// three event lists (any contact, valid hit, end of life) that hook
// components subscribe to. It deals no damage itself: a damage volume on the
// same object, or an object spawned by a hook, does. The flights (straight,
// thrust, homing) and most projectile kinds derive from it.
#pragma once
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "engine/core/routine.h"
#include "game/combat/子弹属性.h"

class 子弹飞行基础 : public eng::Comp<子弹飞行基础, 子弹属性> {
 public:
  /// What a contact does.
  enum class 碰撞类型 : int {
    碰撞结束 = 0,            // ends at its first contact of any kind
    碰撞并判定成功结束 = 1,  // ends at its first valid hit
    碰撞继续 = 2,            // never ends by contact (piercing)
    非碰撞 = 3,              // has no collision volume at all
  };

  /// Lifetime range (min, max) in seconds; negative parts are raised to 0 on activation.
  eng::Vec2 生命周期{0, 0};
  碰撞类型 碰撞 = 碰撞类型::碰撞并判定成功结束;
  /// Effect created at the projectile's place when it becomes active (optional).
  eng::Ref<eng::Object> 飞行前特效;
  /// Raised at every contact.
  eng::Event<> 碰撞成功事件;
  /// Raised at every valid hit.
  eng::Event<> 攻击判定成功事件;
  /// Raised when the lifetime runs out.
  eng::Event<> 生命周期结束事件;
  /// The end hands the object to the object cache instead of destroying it directly.
  bool 是否回收进入缓存 = true;

  子弹飞行基础() = default;
  /// A copy starts with empty event lists and not ended.
  子弹飞行基础(const 子弹飞行基础& o);

  /// Kinds overriding this call the base first: new empty event lists, the volume
  /// removed in mode 非碰撞, the lifetime clamped and started, the effect created.
  void on_enable() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

  /// Ends the projectile (at most once): cancels the lifetime and hands the object
  /// back to the cache or destroys it. It disappears at the end of the frame.
  virtual void 结束();
  /// 结束 has run.
  bool 已结束() const { return 已结束_; }
  /// The lifetime drawn at the last activation, in seconds.
  float 本次寿命() const { return 本次寿命_; }

 protected:
  /// One contact as the collision mode says; kinds may override and call it.
  virtual void 处理碰撞(eng::Object* 目标);

 private:
  eng::Routine 寿命流程(float 秒);
  eng::RoutineId 寿命_ = 0;
  float 本次寿命_ = 0;
  bool 已结束_ = false;
};
