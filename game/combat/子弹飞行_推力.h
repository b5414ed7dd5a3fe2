// Thrust flight: launched by one impulse along its heading with a speed drawn
// from a range, then moved only by the physics engine and slowed by drag.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/physics.h"
#include "game/combat/子弹飞行基础.h"

class 子弹飞行_推力 : public eng::Comp<子弹飞行_推力, 子弹飞行基础> {
 public:
  /// Launch speed range (min, max), both included.
  eng::Vec2 推力范围{0, 0};
  /// Linear drag of the rigid body, per second.
  float 阻力 = 0;
  /// The driven rigid body (added at creation when the object has none).
  eng::Ref<eng::Body> 刚体;

  void on_create() override;
  void on_enable() override;
};
