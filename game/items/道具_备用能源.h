// Backup power: a hit that leaves the player below 20 % of the maximum life
// starts a use of 持续时间 seconds that restores, in 回血次数 even steps, the
// whole maximum life and shield; at its end one unit is given up and the
// cooldown runs. A hit during the cooldown marks a use that starts once the
// cooldown is over.
#pragma once
#include "game/items/道具_计时使用.h"

class 事件_受伤类;

class 道具_备用能源 : public eng::Comp<道具_备用能源, 道具_计时使用> {
 public:
  float 回血次数 = 60;
  /// Life and shield given by the steps of the current use. Step k brings the whole points
  /// that take the use to k / 回血次数 of the maximum, so no fraction is lost.
  float 回血量 = 0;
  float 回盾量 = 0;
  /// Below this share of the maximum life a hit starts a use.
  static constexpr float k触发比例 = 0.2f;

  道具_备用能源() { 被动冷却时间 = 10; 持续时间 = 10; }

  void on_frame() override;
  void 事件(事件_受伤类& e);
  /// One step of the use: 1 / 回血次数 of the maximum life and shield.
  void 回复一次();
  void 刷新描述() override;
  /// Steps taken in the current use.
  int 已回复次数() const { return 步数_; }

 protected:
  void 启动效果() override;

 private:
  int 步数_ = 0;
};
