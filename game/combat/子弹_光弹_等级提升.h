// The light bullet that grows with the difficulty: a straight flight whose
// speeds are multiplied by (difficulty level / 10 + 1), whole tens only.
#pragma once
#include "game/combat/子弹飞行_直线.h"

class 子弹_光弹_等级提升 : public eng::Comp<子弹_光弹_等级提升, 子弹飞行> {
 public:
  /// (困难等级 / 10 + 1) with integer division.
  static int 倍率(int 困难等级) { return 困难等级 / 10 + 1; }

  /// Scales 速度, 加速度 and 最大速度, and starts flying at the scaled speed.
  void on_first_run() override;
};
