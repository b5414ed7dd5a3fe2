// The items that act only through the player's attribute bonuses: each adds
// its share into the bonus record once per attribute period for as long as it
// is held (n = 道具数量), so the bonus follows the quantity from the next period
// on and ends with the last unit. Percent fields take whole percent.
#pragma once
#include "game/items/被动道具.h"

class 事件_生命回复;

/// Thruster: movement +2 % per unit.
class 道具_推进器 : public eng::Comp<道具_推进器, 被动道具> {
 public:
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;

 protected:
  void 启动效果() override { 开始加成(); }
};

/// Armour plate: life +100 per unit.
class 道具_装甲板 : public eng::Comp<道具_装甲板, 被动道具> {
 public:
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;

 protected:
  void 启动效果() override { 开始加成(); }
};

/// Armament: attack +5 % per unit.
class 道具_武装 : public eng::Comp<道具_武装, 被动道具> {
 public:
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;

 protected:
  void 启动效果() override { 开始加成(); }
};

/// Rapid fire: attack speed +攻速加成 % per unit.
class 道具_快速射击 : public eng::Comp<道具_快速射击, 被动道具> {
 public:
  int 攻速加成 = 5;
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;

 protected:
  void 启动效果() override { 开始加成(); }
};

/// Energy storage: maximum energy +提升幅度 per unit.
class 道具_能量存储 : public eng::Comp<道具_能量存储, 被动道具> {
 public:
  int 提升幅度 = 200;
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;

 protected:
  void 启动效果() override { 开始加成(); }
};

/// Energy shield: shield +5 per unit.
class 道具_能量护盾 : public eng::Comp<道具_能量护盾, 被动道具> {
 public:
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;

 protected:
  void 启动效果() override { 开始加成(); }
};

/// Shield generator: shield regeneration +1 per second per unit.
class 道具_能量护盾发生器 : public eng::Comp<道具_能量护盾发生器, 被动道具> {
 public:
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;

 protected:
  void 启动效果() override { 开始加成(); }
};

/// Heavy armour: life +10 %, movement −5 %, whatever the quantity.
class 道具_重型装甲 : public eng::Comp<道具_重型装甲, 被动道具> {
 public:
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;

 protected:
  void 启动效果() override { 开始加成(); }
};

/// Reinforcement: movement +4 %, life +10 and attack +5 % per unit (its text says 5 for
/// the movement).
class 道具_强化 : public eng::Comp<道具_强化, 被动道具> {
 public:
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;

 protected:
  void 启动效果() override { 开始加成(); }
};

/// Glass armour: up to ten units halve life and double attack; the eleventh turns it
/// into life 1 and attack × 11.
class 道具_玻璃装甲 : public eng::Comp<道具_玻璃装甲, 被动道具> {
 public:
  static constexpr int k激活数量 = 10;
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;

 protected:
  void 启动效果() override { 开始加成(); }
};

/// Matter reactor: heals are 90 % weaker, and every heal restores as much energy.
class 道具_物质反应器 : public eng::Comp<道具_物质反应器, 被动道具> {
 public:
  int 降低生命回复 = 90;
  void 提升玩家属性(属性加成类& 加成) override;
  void 事件(事件_生命回复& e);
  void 刷新描述() override;

 protected:
  void 启动效果() override;
};

/// The debug item: large bonuses per unit and 100000 materials every period.
class 道具_作弊属性 : public eng::Comp<道具_作弊属性, 被动道具> {
 public:
  static constexpr int k每次材料 = 100000;
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;

 protected:
  void 启动效果() override { 开始加成(); }
};

/// Emergency device: no effect and nothing to say.
class 道具_紧急装置 : public eng::Comp<道具_紧急装置, 被动道具> {
 public:
  void 刷新描述() override { 描述.clear(); }
};
