// The death effect an enemy leaves behind (its child "死亡特效", detached
// when the enemy ends): the effect object removes itself after its lifetime.
// 消失 fades its sprite out over about half a second; nothing starts it by
// itself, effects that want it start it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/sprite.h"

class 敌人死亡特效 : public eng::Comp<敌人死亡特效> {
 public:
  /// Seconds the effect object lives after its first run.
  float 生命周期 = 2;
  /// The sprite whose colour the fade changes.
  eng::Ref<eng::SpriteRenderer> spriteRenderer;

  /// Schedules the destruction of its own object after 生命周期 seconds.
  void on_first_run() override;

  /// The fade: each step takes (1, 1, 1, 0) × frame time × 10 and then
  /// (0, 0, 0, 1) × frame time × 2.5 off the sprite colour, waits one frame
  /// time and adds the elapsed frame time to t; repeats while t < 0.5.
  /// Start it with start(消失()).
  eng::Routine 消失();
};
