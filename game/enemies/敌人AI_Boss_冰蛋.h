// The ice egg, a boss that charges: far from its target it turns toward it
// ever faster while it creeps on; within the dash radius it rushes straight
// on at double speed, and once it is past it picks again. One time in five
// it backs off to keep its distance for up to 10 s instead, healing itself
// after 5 s of it. The more hurt it is, the faster it charges. Touching the
// player wipes out the player's whole shield.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "game/enemies/敌人AI_基础.h"

class 敌人AI_Boss_冰蛋 : public eng::Comp<敌人AI_Boss_冰蛋, 敌人AI_基础> {
 public:
  enum 行动 : int { 选择 = 0, 冲撞 = 1, 保持距离 = 2 };

  float 保持距离_距离 = 10;
  /// Within this distance of its target the charge goes straight.
  float 冲刺半径 = 6;
  /// Growth of the turn rate while far, degrees per second².
  float 转向加速度 = 30;
  /// Health and move speed when the behaviour started.
  int 最大生命 = 0;
  float 基础移速 = 0;
  /// The current action.
  int 执行 = 选择;
  /// Seconds into the current action.
  float t = 0;
  eng::Ref<eng::Object> player;
  /// Turn rate of the charge, degrees per second.
  float 当前转向速度 = 0;
  /// The charge went within the dash radius.
  bool 冲刺中 = false;

  void on_first_run() override;
  void on_frame() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

  /// Charge speed factor at that health: 1 + 0.3 × (1 − 生命 / 最大生命).
  static float 冲撞倍率(int 生命, int 最大生命);
  /// The heal of one tick while keeping distance: 0.1 % of the maximum, whole points.
  static int 每次回复(int 最大生命);

 private:
  void 执行冲撞(eng::Object* 目标);
  void 执行保持距离(eng::Object* 目标);
  /// Every 0.1 s: heals while it has kept its distance for more than 5 s.
  void 回复();
};
