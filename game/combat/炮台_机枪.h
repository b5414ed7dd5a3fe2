// The machine gun: a turret firing continuous bursts of its projectile.
#pragma once
#include <memory>

#include "game/combat/攻击方式_连射.h"
#include "game/combat/炮台基础.h"
#include "game/combat/连射振动参数.h"

class 炮台_机枪 : public eng::Comp<炮台_机枪, 炮台基础> {
 public:
  /// Pause between bursts, s.
  float 攻击间隔 = 1;
  /// Shots per burst.
  int 弹幕数 = 1;
  /// Spacing of the shots within a burst, s.
  float 射击间隔 = 0.2f;
  连射_振动方式类型 振动方式 = 连射_振动方式类型::无;
  /// Jitter range, degrees.
  float 最大角度 = 0;
  /// The burst pattern (built on "初始化").
  std::shared_ptr<攻击方式_连射> 攻击;

  炮台_机枪() = default;
  /// Copies the settings; the copy builds its own pattern on "初始化".
  炮台_机枪(const 炮台_机枪& o);

  /// A new burst pattern with a fresh record, firing continuously on the turret (a repeated
  /// set-up replaces the running one).
  void 初始化() override;

 private:
  eng::RoutineId 例程_ = 0;
};
