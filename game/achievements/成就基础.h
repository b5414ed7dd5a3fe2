// The judges of the four achievements. A judge is made at the moment its feat
// may have happened (the difficulty reaching a milestone, an enemy dying, a
// run ranked on the leaderboard): in one of its modes and when its condition
// holds it completes its achievement on the live achievement system and then
// applies the reward. The reward is applied even when the achievement was
// earned before (an unlock is the same unlock again).
#pragma once
#include <vector>

#include "game/achievements/成就类.h"
#include "game/core/游戏设置.h"

class 事件_敌人死亡类;

class 成就基础 {
 public:
  using 名称 = 成就类::成就名称类型;
  名称 成就名;
  std::vector<游戏模式> 适用游戏模式;

  成就基础(名称 n, std::vector<游戏模式> 模式) : 成就名(n), 适用游戏模式(std::move(模式)) {}
  virtual ~成就基础() = default;

  /// The reward.
  virtual void 成就效果() = 0;
  /// In one of the judge's modes, and when the condition holds: complete, then reward.
  void 成就判断();

 protected:
  /// The feat's own condition (beside the mode).
  virtual bool 条件成立() const { return true; }
  bool 在适用模式() const;
};

/// A run of the leaderboard's modes ranked by the server: unlocks vehicle 202.
class 成就_冠军 : public 成就基础 {
 public:
  成就_冠军() : 成就基础(名称::冠军, {游戏模式::无尽梦魇, 游戏模式::无尽模式, 游戏模式::防御模式}) {}
  void 成就效果() override;
};

/// The nightmare's difficulty reaching 20 with the fighter (vehicle 101): unlocks vehicle 102.
class 成就_奔跑吧风暴雨燕 : public 成就基础 {
 public:
  成就_奔跑吧风暴雨燕() : 成就基础(名称::成就_奔跑吧风暴雨燕, {游戏模式::无尽梦魇}) {}
  void 成就效果() override;

 protected:
  bool 条件成立() const override;
};

/// An enemy carrying the poison hook dying from corrosion in the nightmare: unlocks vehicle 501.
class 成就_我比你更毒呢 : public 成就基础 {
 public:
  成就_我比你更毒呢() : 成就基础(名称::我比你更毒呢, {游戏模式::无尽梦魇}) {}
  void 成就效果() override;
  /// The death record decides: the killing damage must be corrosion.
  void 成就判断(const 事件_敌人死亡类& 事件);
  using 成就基础::成就判断;
};

/// The nightmare's difficulty reaching 37: unlocks vehicle 2.
class 成就_墨翁也触及不到的高度 : public 成就基础 {
 public:
  成就_墨翁也触及不到的高度() : 成就基础(名称::墨翁也无法触及的高度, {游戏模式::无尽梦魇}) {}
  void 成就效果() override;
};
