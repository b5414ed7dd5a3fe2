// The attributes of an allied unit (wingmen, towers, structures that can be
// hit): a kind of the enemy attributes that fights for the player. It is put
// on the creature layer and tagged "友方" when it is created, so enemy shots
// and searches find it and the creature list files it with the player's side.
//
// Its health comes from the player's: the template's health plus
// 玩家血量倍数 × the player's maximum, refreshed every 5 s from the template
// health it was created with (an ally never outgrows that), never scaled by
// the difficulty. Hits grow with the difficulty instead and raise no events;
// heals stop at the maximum.
//
// It runs an energy budget for the turrets in its slots: every attribute
// period the turrets' upkeep comes off 基础能量生成; energy that would fall
// below 0 stays at 0 and the unit attacks at half speed for that period. Its
// end sequence is the enemies' ("掉落", the death effect, "敌人死亡",
// destruction), and it answers "敌人死亡" with "友方死亡" to its own object.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "game/combat/武器槽.h"
#include "game/core/消息.h"
#include "game/enemies/敌人属性.h"
#include "game/player/属性加成.h"

class 友方属性 : public eng::Comp<友方属性, 敌人属性>, public 僚机武器槽宿主接口 {
 public:
  /// Its weapon slots (wingman slots add themselves; gone ones are skipped by readers).
  std::vector<eng::Ref<::武器槽>> 武器槽;
  /// Health per point of the player's maximum health.
  float 玩家血量倍数 = 10;
  int 最大能量 = 1000;
  /// Energy gained per attribute period before upkeep.
  int 基础能量生成 = 10;
  int 能量 = 1000;
  /// This period's energy record (turret upkeep subtracts from 能量生成_固定值).
  ::属性加成 加成;
  /// Energy gained in the last period.
  int 能量生成 = 10;

  /// Seconds between refreshes of the maximum health from the player's.
  static constexpr double k生命刷新间隔 = 5.0;

  友方属性() = default;
  /// Copies the settings; a copy captures its own template health when it is created.
  友方属性(const 友方属性& o);

  static void messages(eng::MessageTable& t) { t.on<&友方属性::敌人死亡>(消息::敌人死亡); }

  /// Creature layer, tag "友方", full energy, health from the player's maximum, and the
  /// energy step now and every attribute period; the health refresh every 5 s.
  void on_create() override;

  /// One period of the energy budget.
  void 能量结算();
  /// 最大生命 = template health + trunc(玩家血量倍数 × the player's maximum); 生命 kept at most that.
  void 刷新生命上限();
  /// The recomputation of the enemy attributes, with the period's half speed when the
  /// energy ran out.
  void 计算属性() override;

  /// A hit grown with the difficulty D: 伤害 + trunc((1 + 0.02 D²) × 伤害 + D).
  void 生命变化(std::shared_ptr<伤害参数类> 伤害参数) override;
  /// The calculated amount comes off; no defence, no events; 0 or below ends the unit.
  void 生命变化_最终(std::shared_ptr<伤害参数类> 伤害参数) override;
  /// Heals up to the maximum (nothing at full health or below 0).
  void 生命回复(int val) override;
  /// Answers its own "敌人死亡" with "友方死亡".
  void 敌人死亡();

  bool 是友方属性() const override { return true; }
  /// The health the template gave it, before the player's share.
  int 模板生命() const { return 模板生命_; }
  /// The energy ran out in the current period.
  bool 能量不足() const { return 能量不足_; }

  ::属性加成* 宿主_属性加成() override { return &加成; }
  float 宿主_攻击速度() const override { return 攻击速度; }
  void 宿主_登记武器槽(eng::Ref<::武器槽> 槽) override;

 protected:
  bool 按困难成长() const override { return false; }

 private:
  int 模板生命_ = 0;
  bool 能量不足_ = false;
};
