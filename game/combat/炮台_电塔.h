// The tesla tower: searches for a target, turns to it at once and fires one
// burst at it (the chain beams start at that target), every 攻击间隔 /
// 攻击速度 seconds. With no target it only searches.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "game/combat/寻敌标签.h"
#include "game/combat/攻击方式_连射.h"
#include "game/combat/炮台基础.h"
#include "game/combat/自动寻敌.h"

class 炮台_电塔 : public eng::Comp<炮台_电塔, 炮台基础> {
 public:
  std::vector<寻敌标签> 寻敌标签组 = {寻敌标签::敌人};
  float 攻击半径 = 3;
  /// Seconds between attacks, divided by the attack speed.
  float 攻击间隔 = 2;
  /// Shots per burst.
  int 弹幕数 = 3;
  /// Spacing of the shots within a burst, s.
  float 射击间隔 = 0.2f;
  /// The burst pattern (built on "初始化").
  std::shared_ptr<攻击方式_连射> 连射;
  /// The search around the turret (built on "初始化").
  std::shared_ptr<自动寻敌> 寻敌;

  炮台_电塔() = default;
  /// Copies the settings; the copy builds its own pattern and search on "初始化".
  炮台_电塔(const 炮台_电塔& o);

  /// Pattern (no jitter) and search, then the attack cycle (a repeated set-up replaces it).
  void 初始化() override;
  /// One attack: search, turn, aim the record at the target and fire one burst when there is one.
  void 攻击();

 private:
  eng::Routine 攻击循环();
  eng::RoutineId 例程_ = 0;
};
