/*
 * Hits its target at once and then on a timer, sizing each hit from maximum health and current
 * stacks.
 */
#include "game/combat/Buff_腐蚀.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/physics.h"
#include "game/core/生物属性.h"
#include "game/player/玩家状态.h"

void Buff_腐蚀::on_first_run() {
  腐蚀();
  // A zero, negative or non-finite interval becomes one physics step.
  const double 周期 = std::isfinite(伤害频率) && 伤害频率 > eng::Time::kStep ? 伤害频率 : eng::Time::kStep;
  every(周期, 周期, [this] { 腐蚀(); });
}

int32_t Buff_腐蚀::伤害量(int 最大生命) const {
  // 1000 health at 5 percent gives 50; a cap of 30 leaves 30, and 3 stacks of 1.5 add 4, so 34.
  const int64_t 比例 = static_cast<int64_t>(最大生命) * 百分百伤害 / 100;
  const int64_t 份 = std::min<int64_t>(百分百伤害上限, 比例);
  const int64_t 层 = eng::to_int(每层伤害 * static_cast<float>(当前层数));
  return eng::sat_int(份 + 层);
}

void Buff_腐蚀::腐蚀() {
  if (!目标存在()) return;
  if (效果对象类型 == 目标类型::生物) {
    if (生物属性* 属性 = 目标属性.get())
      属性->生命变化(std::make_shared<伤害参数类>(伤害量(属性->生命上限()), 类型, nullptr, 玩家状态::Player, nullptr,
                                                 阵营::Player));
  } else {
    玩家状态::生命变化(伤害参数类(伤害量(玩家状态::最大生命), 类型, nullptr, nullptr, nullptr, 阵营::敌人));
  }
}
