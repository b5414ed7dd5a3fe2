// What the plane and the tank share: an emitter, a projectile template, the
// damage they deal, the burst they fire it in and the range they fire at.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/伤害参数类.h"
#include "game/combat/攻击方式_连射.h"
#include "game/enemies/敌人AI_基础.h"

class 敌人AI_连射基础 : public eng::Comp<敌人AI_连射基础, 敌人AI_基础> {
 public:
  /// Where the bullets leave from (its own object when none).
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
  /// It fires at a target nearer than this.
  float 攻击距离 = 2;
  /// World units per second, times the current move speed.
  float 移动速度 = 0;
  bool 启用 = true;
  /// Divides the burst's waits (the behaviour's own, not the attributes').
  float 攻击速度 = 1;
  /// The burst pattern, built at start.
  std::shared_ptr<攻击方式_连射> 连射;

 protected:
  /// The emitter defaults to the own object; the burst is built with a record from this
  /// enemy (camp 敌人) aimed at 记录目标, and hosted by this component.
  void 建立连射(eng::Ref<eng::Object> 记录目标);
};
