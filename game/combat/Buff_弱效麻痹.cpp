/*
 * Slows its target at once and again every attribute period, for as long as the target exists.
 */
#include "game/combat/Buff_弱效麻痹.h"

#include <cmath>

#include "engine/core/math.h"
#include "game/core/游戏设置.h"
#include "game/core/生物属性.h"
#include "game/player/玩家状态.h"

void Buff_弱效麻痹::on_first_run() {
  麻痹();
  const float f = 游戏设置::属性刷新频率;
  const double 周期 = std::isfinite(f) && f > 0 ? f : 1.0;
  every(周期, 周期, [this] { 麻痹(); });
}

void Buff_弱效麻痹::麻痹() {
  if (!目标存在()) return;
  if (效果对象类型 == 目标类型::生物) {
    if (生物属性* 属性 = 目标属性.get()) 属性->减速(100);
  } else if (属性加成类* 加成 = 玩家状态::玩家属性加成.get()) {
    // Summed in 64 bits and then saturated, so repeated slows cannot overflow the int.
    加成->移动速度_减少_百分百 = eng::sat_int(static_cast<int64_t>(加成->移动速度_减少_百分百) + 100);
  }
}
