// The items that grow with a streak and lose it after a pause: M counts the
// hits the player takes (damage immunity), S the hits the player lands
// (attack). The count rises by one per hit up to 最大积分 per unit; each hit
// restarts the pause clock, and a pause of 最大断开时间 seconds clears it.
#pragma once
#include "game/items/被动道具.h"

class 事件_受伤类;
class 事件_攻击判定成功类;

class 道具_M : public eng::Comp<道具_M, 被动道具> {
 public:
  int 每提升一所需积分 = 5;
  int 最大积分 = 100;
  float 最大断开时间 = 5;
  /// Damage immunity never rises above this many percent.
  int 最大免伤 = 30;
  int 当前积分 = 0;
  /// Time left before the streak breaks.
  float t = 0;

  void on_frame() override;
  void 事件(事件_受伤类& e);
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;
  /// min(最大免伤, 积分 / 每提升一所需积分); 0 with a divisor of 0.
  int 免伤(int 积分) const;

 protected:
  void 启动效果() override;
};

class 道具_S : public eng::Comp<道具_S, 被动道具> {
 public:
  int 每提升一所需积分 = 50;
  int 最大积分 = 10000;
  float 最大断开时间 = 1;
  int 当前积分 = 0;
  float t = 0;

  void on_frame() override;
  void 事件(事件_攻击判定成功类& e);
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;
  /// 积分 / 每提升一所需积分; 0 with a divisor of 0.
  int 加成(int 积分) const;

 protected:
  void 启动效果() override;
};
