// The turret base: every weapon mounted in a weapon slot is a kind of it. It
// knows its camp, damage and damage type, builds the damage record of its
// attacks, pays its energy upkeep to its owner every attribute period and
// takes its attack speed from the owner. Each kind sets up its attack on
// "初始化", which the slot sends right after creating the turret.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/core/伤害参数类.h"
#include "game/combat/攻击方式接口.h"
#include "game/core/消息.h"
#include "game/player/玩家状态.h"

class 属性加成;

/// What a turret asks of the weapon slot it sits in to pay its upkeep: whose weapon the
/// slot is. The weapon slot implements it next to 武器槽接口.
class 炮台供能接口 {
 public:
  virtual ~炮台供能接口() = default;
  /// A slot of the player's vehicle: upkeep goes to the player's bonus record of the period
  /// and the speed is the player's.
  virtual bool 槽_主武器() const = 0;
  /// A wingman's slot: the wingman's bonus record of this period (null once it is gone).
  virtual 属性加成* 槽_僚机加成() = 0;
  /// A wingman's slot: the wingman's attack speed.
  virtual float 槽_僚机攻击速度() const = 0;
};

class 炮台基础 : public eng::Comp<炮台基础>, public 炮台接口, public 重生后重启接口 {
 public:
  /// Camp of its attacks.
  ::阵营 阵营 = ::阵营::Player;
  /// Damage per hit before chip scaling.
  int 伤害 = 10;
  伤害参数类型 类型 = 伤害参数类型::物理伤害;
  /// The projectile template.
  eng::Ref<eng::Object> 子弹;
  /// Current target (kinds that search set it).
  eng::Ref<eng::Object> 目标;
  /// Energy upkeep per attribute period.
  int 能量消耗 = 2;
  /// Euler angles when the record was last built.
  eng::Vec3 初始旋转;
  /// The weapon slot it sits in (its parent's component implementing 武器槽接口).
  eng::Ref<eng::Component> 槽;
  /// Attacks are enabled.
  bool 启用 = true;
  /// Attack-speed factor from its owner.
  float 攻击速度 = 1;

  炮台基础() = default;
  /// Copies the settings; a copy links its slot and starts its timers itself.
  炮台基础(const 炮台基础& o);

  static void messages(eng::MessageTable& t) { t.on<&炮台基础::初始化>(消息::初始化); }

  /// The kind's set-up of its attack (sent by the slot right after it creates the turret).
  virtual void 初始化() {}
  /// Builds a record again, links the slot and starts the upkeep.
  void on_first_run() override;

  /// Records 初始旋转, keeps the turret on the play plane (at once and every 0.5 s, one
  /// timer however often it is called) and returns a new record: 伤害, 类型, launcher the
  /// turret, originator the player, target 目标, 阵营.
  std::shared_ptr<伤害参数类> 获取伤害参数类();
  /// 槽 = the parent's weapon slot, then 设置属性 from now on, once every attribute period.
  void 获取属性();
  /// Pays 能量消耗 into the owner's bonus record of this period and takes the owner's attack
  /// speed. Nothing without a slot or when the slot does not say whose it is.
  void 设置属性();

  /// Back from a defence respawn: the kind sets its attack up again, as when it was mounted.
  void 重生后重启() override { 初始化(); }

  bool 炮台_启用() const override { return 启用; }
  float 炮台_攻击速度() const override { return 攻击速度; }

 private:
  eng::TimerId 平面计时_ = 0;
  eng::TimerId 属性计时_ = 0;
};
