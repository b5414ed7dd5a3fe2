// The repair station: its trigger volume pulses on for 0.05 s and off for
// 治疗间隔 / 攻击速度 seconds, and every friend that enters it during a pulse
// is healed once. Allies are not healed yet: there are no allied attributes
// so far, so only the player's vehicle is.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/physics.h"
#include "engine/core/routine.h"
#include "game/combat/炮台基础.h"

class 炮台_维修站 : public eng::Comp<炮台_维修站, 炮台基础> {
 public:
  /// Heal per pulse before the player's damage bonus.
  int 治疗值 = 10;
  /// Pause between pulses, s (divided by the attack speed).
  float 治疗间隔 = 1;
  /// Its trigger volume (the object's own when left empty).
  eng::Ref<eng::Volume> coll;

  炮台_维修站() = default;
  炮台_维修站(const 炮台_维修站& o)
      : eng::Comp<炮台_维修站, 炮台基础>(o), 治疗值(o.治疗值), 治疗间隔(o.治疗间隔), coll(o.coll) {}

  /// Each of these (re)starts the one pulse routine. Its own start: no upkeep, no flattening.
  void on_enable() override;
  void 初始化() override;
  void on_first_run() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

 private:
  void 开始脉冲();
  eng::Routine 脉冲();
  eng::RoutineId 例程_ = 0;
};
