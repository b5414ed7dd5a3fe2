// What the turret skills share: a turret skill claims the lowest free skill
// button from 1 on when first enabled and gives it back when its turret goes,
// so the next turret skill can take it. Some only work on the player's own
// vehicle: mounted anywhere else (an ally's slot) they never claim a button.
#pragma once
#include "game/player/技能基础.h"

class 炮台技能 : public eng::Comp<炮台技能, 技能基础> {
 public:
  void on_enable() override;
  void on_destroy() override;
  /// The turret sits in a weapon slot of the player's vehicle (kind 主武器).
  bool 在主武器槽() const;
  /// Claimed and set up: the skill acts when its button says so.
  bool 已就绪() const { return 技能脚本 ? true : false; }

 protected:
  /// Only on the player's vehicle.
  virtual bool 只限主武器() const { return false; }
  /// The button's setup with the skill's own values.
  virtual void 设置按钮(技能按钮&) {}
  /// Once claimed, before the button is set up.
  virtual void 准备() {}

 private:
  bool 已尝试_ = false;
};
