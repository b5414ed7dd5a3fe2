// The caster: it spins in place, summons a creature under the enemy group
// as soon as a summon is ready (the first on its first frame), and during
// the cool-down keeps 保持距离 away from its target.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/enemies/敌人AI_基础.h"

class 敌人AI_投射手 : public eng::Comp<敌人AI_投射手, 敌人AI_基础> {
 public:
  /// The distance it keeps from its target.
  float 保持距离 = 8;
  /// The template it summons.
  eng::Ref<eng::Object> 召唤;
  /// Seconds from one summon until the next is ready (0 or less: 0.5).
  float 冷却时间 = 10;
  /// A summon is ready.
  bool 攻击中 = true;
  /// The enemy group the summoned creatures are placed under (the scene object "敌人组").
  eng::Ref<eng::Object> par;

  /// 初始化 and the enemy group.
  void on_first_run() override;
  /// Summon or keep distance (when free to move), and spin 180° a second in any case.
  void on_frame() override;

  /// An instance of 召唤 at the caster, unturned, under the enemy group.
  void 召唤一次();
  /// Blends toward the point 保持距离 short of the target on the line from it.
  void 保持距离移动(const eng::Object& 目标);
};
