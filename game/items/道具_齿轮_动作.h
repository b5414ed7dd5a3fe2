// One gear of the gear ring: without a target it glides to its resting
// place on the ring (默认位置, an offset in the ring's frame, so the ring's
// spin carries it round) and faces the player; with one it turns toward it,
// a turn that speeds up while it lags behind, and flies along its nose,
// faster and faster up to 最大速度, through the target and round again. The
// hits come from the damage volume the gear template carries.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class 道具_齿轮_动作 : public eng::Comp<道具_齿轮_动作> {
 public:
  /// World units per second when a target is given.
  float 初始速度 = 6;
  /// Degrees per second when a target is given.
  float 旋转初速度 = 90;
  float 旋转最大速度 = 720;
  /// Degrees per second, per second.
  float 旋转加速度 = 360;
  float 最大速度 = 10;
  /// World units per second, per second.
  float 加速度 = 0.5f;
  /// Resting place: an offset in the ring's frame (from the player when there is no ring).
  eng::Vec3 默认位置;
  eng::Ref<eng::Object> player;
  /// The ring it rests on.
  eng::Ref<eng::Object> 齿轮组;
  eng::Ref<eng::Object> 目标物体;
  float 旋转速度 = 0;
  float 移动速度 = 0;
  /// Its picture (child "显示").
  eng::Ref<eng::Object> 显示样式;

  道具_齿轮_动作() = default;
  道具_齿轮_动作(const 道具_齿轮_动作& o)
      : eng::Comp<道具_齿轮_动作>(o),
        初始速度(o.初始速度),
        旋转初速度(o.旋转初速度),
        旋转最大速度(o.旋转最大速度),
        旋转加速度(o.旋转加速度),
        最大速度(o.最大速度),
        加速度(o.加速度),
        默认位置(o.默认位置) {}

  void on_create() override;
  void on_frame() override;

  /// A new target (none: back to rest) with the start speeds.
  void 设置目标(eng::Ref<eng::Object> 目标);
  void 设置默认位置(eng::Vec3 位置) { 默认位置 = 位置; }
  /// Where it rests now, in the world.
  eng::Vec3 静止点() const;
};
