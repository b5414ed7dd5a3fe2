// Corrosion: every 伤害频率 s a hit of a share of the target's maximum
// health (capped) plus a fixed amount per stack.
#pragma once
#include <cstdint>

#include "game/combat/Buff基础.h"
#include "game/core/伤害参数类.h"

class Buff_腐蚀 : public eng::Comp<Buff_腐蚀, Buff基础> {
 public:
  /// Damage per stack (truncated after multiplying by the stacks).
  float 每层伤害 = 1;
  /// Time between hits, s.
  float 伤害频率 = 0.5f;
  伤害参数类型 类型 = 伤害参数类型::腐蚀伤害;
  /// Share of the maximum health per hit, whole percent.
  int 百分百伤害 = 0;
  /// Cap of that share.
  int 百分百伤害上限 = 0;

  void on_first_run() override;
  /// One hit on the target.
  void 腐蚀();
  /// min(上限, 最大生命 × 百分百伤害 / 100 in integers) + trunc(每层伤害 × 当前层数), saturated.
  int32_t 伤害量(int 最大生命) const;
};
