// Taking part in the attribute period.
//
// 属性加成 is the energy bonus record of an allied unit: turrets in the unit's
// slots subtract their upkeep from it once per period, and once per period the
// unit settles it into its energy and replaces it by a fresh one.
//
// 属性加成::开始贡献 is how every contributor to the player's bonus record
// takes part: a repeating timer of 游戏设置::属性刷新频率 seconds on the
// contributor, starting at once, that adds into the live record
// 玩家状态::玩家属性加成. The player state folds the record and replaces it on
// a timer of the same period that was created before any contributor's, and
// timers due together run in creation order, so each record receives exactly
// one contribution from every contributor.
#pragma once
#include <functional>

#include "engine/core/component.h"

class 属性加成类;

class 属性加成 {
 public:
  /// The unit's own energy generation.
  int 能量生成_基础 = 0;
  /// Changes added during the period (turret upkeep subtracts here).
  int 能量生成_固定值 = 0;

  属性加成() = default;
  explicit 属性加成(int 能量生成_基础_) : 能量生成_基础(能量生成_基础_) {}

  /// 能量生成_基础 + 能量生成_固定值.
  int 计算能量生成() const;

  /// The unit's end of a period: 能量 = min(最大能量, 能量 + generation), then at
  /// least 0; 攻击速度 is 0.5 when that sum was negative, else 1; then this record
  /// starts afresh from its base.
  void 周期结算(int& 能量, int 最大能量, float& 攻击速度);

  /// Starts 贡献者's contribution: every attribute period, beginning now, 贡献
  /// is called with the player's live bonus record (skipped while there is
  /// none). The timer belongs to 贡献者 and ends with it.
  static eng::TimerId 开始贡献(eng::Component& 贡献者, std::function<void(属性加成类&)> 贡献);
};
