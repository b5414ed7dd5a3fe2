// The fighter's sprint, a sustained skill: on, the sprint speed starts at a
// fifth of 最高冲刺速度 and climbs toward it; off, it falls back to 0. While
// it is above 0 the vehicle flies forward by sprint speed plus its own speed.
// The fighter cannot turn while sprinting (one count of 操作::是否旋转); a
// sprint that ends any way other than its button — the player's death, the
// vehicle switched off or rebuilt — gives the count back and switches its
// button off too, so neither the drain nor the lock outlives it.
#pragma once
#include "game/combat/机型技能.h"

class 机型_战机 : public eng::Comp<机型_战机, 机型技能> {
 public:
  float 冷却时间 = 20;
  int 能量消耗 = 20;
  int 持续消耗 = 20;
  float 最高冲刺速度 = 10;
  float 当前冲刺速度 = 0;
  bool 冲刺中 = false;
  /// The fighter locks its turning while it sprints; the swift keeps it.
  bool 锁定旋转 = true;
  /// Follows the sprint.
  eng::Ref<eng::Object> 技能特效;

  void on_enable() override;
  void on_disable() override;
  void on_frame() override;
  void 使用技能() override;

 protected:
  /// Ends the sprint without its button: gives the turn back and switches the button off.
  void 自行停止();
  void 切换(bool 开);
  bool 已锁定_ = false;
};
