// The rocket: a flight projectile that accelerates along its heading up to a
// top speed. After its flight time a non-piercing rocket stops and sends
// "阶段_后" (its template carries the receiver, usually the explosion that
// ends it); a piercing one flies on until its lifetime ends.
#pragma once
#include "game/combat/子弹飞行基础.h"

class 子弹_导弹 : public eng::Comp<子弹_导弹, 子弹飞行基础> {
 public:
  float 飞行时间 = 3;
  float 飞行速度 = 0;
  float 飞行加速度 = 1;
  float 飞行最高速度 = 0;
  bool 是否穿透 = false;
  float 推力 = 0;
  bool 是否移动 = true;
  /// Set when the flight time stopped it.
  bool 停止 = false;

  void on_first_run() override;
  void on_frame() override;
};
