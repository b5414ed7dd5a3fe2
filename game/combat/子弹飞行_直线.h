// Straight flight: moves its object along its heading (local up) at a speed
// that grows by the acceleration until it reaches the maximum.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/combat/子弹飞行基础.h"

class 子弹飞行 : public eng::Comp<子弹飞行, 子弹飞行基础> {
 public:
  /// The moved object; its own object when it first runs.
  eng::Ref<eng::Object> 自身;
  float 速度 = 0;
  float 加速度 = 0;
  /// Acceleration stops once the speed is at or above this.
  float 最大速度 = 100;
  float 当前速度 = 0;

  void on_enable() override;
  void on_first_run() override;
  void on_frame() override;
};
