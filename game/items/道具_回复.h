// The items that heal the player: from the damage dealt (lifesteal), every
// 101st hit (blood bank), after a few seconds unhurt (repair kit), and at every
// crate picked up (parts). n = 道具数量; heals go through 玩家状态::回复_生命.
#pragma once
#include "game/items/被动道具.h"

class 事件_受伤类;
class 事件_攻击判定成功类;
class 事件_拾取道具类;

/// Lifesteal (row 饮血): each hit landed heals (0.5 + 0.1 n) % of its damage.
class 道具_攻击吸血 : public eng::Comp<道具_攻击吸血, 被动道具> {
 public:
  void 事件(事件_攻击判定成功类& e);
  void 刷新描述() override;
  /// (0.5 + 0.1 n), in single precision.
  float 百分比() const;

 protected:
  void 启动效果() override;
};

/// Blood bank: every hit landed is stored; the hit that takes the store past 100 heals
/// 10 n and empties it (so hits 101, 202, … heal).
class 道具_献血存储 : public eng::Comp<道具_献血存储, 被动道具> {
 public:
  float 血量存储 = 0;
  void 事件(事件_攻击判定成功类& e);
  void 刷新描述() override;

 protected:
  void 启动效果() override;
};

/// Repair kit: after 冷却时间 seconds without being hurt, heals n % of the maximum life
/// every second (checked at once and then every second).
class 道具_维修包 : public eng::Comp<道具_维修包, 被动道具> {
 public:
  float 冷却时间 = 5;
  /// Seconds since the last hurt.
  float 当前时间 = 0;
  static constexpr double k回复间隔 = 1.0;

  void on_frame() override;
  void 事件(事件_受伤类& e);
  void 回复();
  void 刷新描述() override;

 protected:
  void 启动效果() override;
};

/// Parts: every crate picked up heals (n + 4) % of the maximum life; n % in the
/// nightmare.
class 道具_零件 : public eng::Comp<道具_零件, 被动道具> {
 public:
  void 事件(事件_拾取道具类& e);
  void 刷新描述() override;
  /// The percentage healed per crate in the current mode.
  int 百分比() const;

 protected:
  void 启动效果() override;
};
