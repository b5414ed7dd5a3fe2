// The items that grow while held and lose their growth with the item:
// the devourer (life from kills, up to 提升上限 per unit) and the growing
// attribute (points from kills, capped at 100 per unit, and from time, which
// has no cap, turned into one attribute chosen with the template).
#pragma once
#include "game/items/被动道具.h"

class 事件_敌人死亡类;

class 道具_吞噬者 : public eng::Comp<道具_吞噬者, 被动道具> {
 public:
  int 提升幅度 = 10;
  int 提升上限 = 1000;
  int 当前幅度 = 0;

  void 事件(事件_敌人死亡类& e);
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;

 protected:
  void 启动效果() override;
};

enum class 成长类型 : int { 最大生命 = 0, 最大护盾 = 1, 速度 = 2, 攻击力 = 3 };

class 道具_成长属性 : public eng::Comp<道具_成长属性, 被动道具> {
 public:
  成长类型 类型 = 成长类型::最大生命;
  float 积分成长 = 1;
  float 击杀怪获得积分 = 1;
  float 每10秒获得积分 = 5;
  float 当前积分 = 0;

  void 事件(事件_敌人死亡类& e);
  void 提升玩家属性(属性加成类& 加成) override;
  void 刷新描述() override;
  /// The name the description gives 类型.
  static const char* 类型名称(成长类型 t);

 protected:
  void 启动效果() override;
};
