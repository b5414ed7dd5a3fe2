// Elder's blood: the player's turrets fire 5 % slower per unit, and every live
// allied unit (an entry of the friendly list carrying allied attributes) fires
// 5 % faster per unit, twice that during a use. A use (使用道具, the player's
// own choice) runs 持续时间 seconds and starts the cooldown at once.
#pragma once
#include "game/items/道具_计时使用.h"

class 道具_长老之血 : public eng::Comp<道具_长老之血, 道具_计时使用> {
 public:
  道具_长老之血() { 被动冷却时间 = 60; 持续时间 = 30; }

  void on_frame() override;
  void 提升玩家属性(属性加成类& 加成) override;
  /// Starts a use when not cooling.
  void 使用道具();
  void 刷新描述() override;

 protected:
  void 启动效果() override { 开始加成(); }
};
