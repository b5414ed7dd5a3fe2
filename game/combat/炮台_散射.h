// The spread gun: a turret firing continuous fanned volleys of its projectile.
#pragma once
#include <memory>

#include "game/combat/攻击方式_散射.h"
#include "game/combat/炮台基础.h"

class 炮台_散射 : public eng::Comp<炮台_散射, 炮台基础> {
 public:
  /// Pause between volleys, s.
  float 攻击间隔 = 1;
  /// Bullets per volley.
  int 弹幕数 = 1;
  /// Total spread, whole degrees.
  int 角度 = 45;
  散射方式类型 散射方式 = 散射方式类型::随机;
  /// The spread pattern (built on "初始化").
  std::shared_ptr<攻击方式_散射> 攻击;

  炮台_散射() = default;
  /// Copies the settings; the copy builds its own pattern on "初始化".
  炮台_散射(const 炮台_散射& o);

  /// A new spread pattern with a fresh record, firing continuously on the turret (a repeated
  /// set-up replaces the running one).
  void 初始化() override;

 private:
  eng::RoutineId 例程_ = 0;
};
