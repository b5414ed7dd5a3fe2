// The one damage calculation every receiver applies after its own intake:
// the damage type weighed against the receiver's body kind. A negative
// amount (a heal) keeps its sign, except that lightning turns around on
// machines: it heals them, and a lightning heal hurts them.
#pragma once
#include <cstdint>

#include "game/core/伤害参数类.h"
#include "game/core/敌人种类_结构.h"

class 伤害计算 {
 public:
  /// Physical damage, the body kind 无特别, and types or kinds outside the
  /// table return the amount unchanged. Results saturate to the int32 range.
  static int32_t 计算(int32_t 伤害, 敌人种类_结构 结构, 伤害参数类型 类型);
};
