// The melee pattern: an immediate strike on a touched object, pushing it
// away from the record's launcher. Saws, water guns, heat auras and homing
// rockets strike through it.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "game/core/伤害参数类.h"
#include "game/combat/攻击方式.h"

class 攻击方式_近战 : public eng::Comp<攻击方式_近战, 攻击方式> {
 public:
  /// Push given to a struck target, away from the launcher.
  float 推力 = 0;
  /// The record's camp.
  ::阵营 阵营 = ::阵营::Player;

  攻击方式_近战() = default;
  攻击方式_近战(std::shared_ptr<伤害参数类> 参数, float 推力);

  void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数) override;

  using 攻击方式::攻击;
  /// Strikes 目标: a Player-camp record strikes an object tagged "敌人" through its
  /// enemy attributes, an enemy-camp record one tagged "Player" through the player state;
  /// the target is pushed first (not when the launcher is gone). Targets without a rigid
  /// body, enemies without attributes and every other pairing are not struck. True when
  /// struck.
  bool 攻击(eng::Object* 目标);
};
