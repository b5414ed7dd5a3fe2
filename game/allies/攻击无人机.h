// A gear drone: one of the ring of gears a gear controller steers. Given the
// controller's target it homes in on it like a missile, accelerating (its
// template's damage volume does the hurting); without one it eases back to
// its home, an offset from the controller, facing the controller. A gear
// whose controller is gone stays where it is.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class 攻击无人机 : public eng::Comp<攻击无人机> {
 public:
  /// Speed a fresh chase starts at, world units per second.
  float 初始速度 = 0;
  float 最大速度 = 10;
  /// Speed gained per second of chase.
  float 加速度 = 0.5f;
  /// Turn rates, degrees per second.
  float 旋转初速度 = 90;
  float 旋转最大速度 = 360;
  float 旋转加速度 = 180;
  /// Its home: an offset from the controller's position.
  eng::Vec3 默认位置;
  /// The controller's object.
  eng::Ref<eng::Object> 控制器;
  eng::Ref<eng::Object> 目标物体;
  float 旋转速度 = 90;
  float 移动速度 = 0;
  /// Its child "显示".
  eng::Ref<eng::Object> 显示样式;

  攻击无人机() = default;
  攻击无人机(const 攻击无人机& o);

  void on_first_run() override;
  void on_frame() override;

  /// A new target (or none), with the chase speeds reset.
  void 设置目标(eng::Ref<eng::Object> target);
  void 设置默认位置(eng::Vec3 offset) { 默认位置 = offset; }
};
