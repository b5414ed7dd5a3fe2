// The plane: it keeps the heading it had when it appeared and flies straight
// on, turning only its emitter toward the target and firing bursts whenever
// the target is within range, until it strays too far from the player and
// is removed.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/combat/伤害参数类.h"
#include "game/combat/攻击方式_连射.h"
#include "game/enemies/敌人AI_基础.h"

class 敌人AI_飞机 : public eng::Comp<敌人AI_飞机, 敌人AI_基础> {
 public:
  /// Where the bullets leave from, turned toward the target every frame (its own object
  /// when none: the plane then turns its body too).
  eng::Ref<eng::Object> 发射器;
  /// The projectile template.
  eng::Ref<eng::Object> 子弹;
  伤害参数类型 类型 = 伤害参数类型::物理伤害;
  int 伤害 = 5;
  /// Spacing of the shots within a burst, s.
  float 射击间隔 = 0.2f;
  /// Shots per burst.
  int 弹幕数 = 1;
  /// Pause between bursts, s.
  float 攻击间隔 = 0;
  /// It fires while the target is nearer than this.
  float 攻击距离 = 2;
  /// World units per second along its heading, times the current move speed.
  float 移动速度 = 0;
  bool 启用 = true;
  /// Divides the burst's waits (the behaviour's own, not the attributes').
  float 攻击速度 = 1;
  /// The burst pattern, built at start and firing for as long as the plane lives.
  std::shared_ptr<攻击方式_连射> 连射;
  /// Distance to the target at the last frame.
  float 距离 = 0;

  /// 初始化, the emitter default, facing the player, then the continuous burst routine.
  void on_first_run() override;
  /// Aims the emitter, fires only while in range, flies straight on.
  void on_frame() override;
};
