// The repair station's heal over time: 0.5 s after it starts and then every
// 0.2 s it heals its target (allies and the player by the player's attack
// multiplier).
#pragma once
#include "game/combat/Buff基础.h"

class Buff_维修站持续治疗 : public eng::Comp<Buff_维修站持续治疗, Buff基础> {
 public:
  static constexpr double 首次延迟 = 0.5;
  static constexpr double 治疗周期 = 0.2;

  int 治疗量 = 10;

  void on_first_run() override;
  /// One heal of the target; a target that is neither a creature nor the player ends the buff.
  void 治疗();
};
