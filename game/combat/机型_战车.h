// The armoured car's repair: a burst effect, then 治疗次数 heals spread over
// 技能持续时间 seconds, each a share of 回复最大血量 of the maximum life
// (recomputed per heal, so a maximum raised meanwhile heals more).
#pragma once
#include "engine/core/routine.h"
#include "game/combat/机型技能.h"

class 机型_战车 : public eng::Comp<机型_战车, 机型技能> {
 public:
  float 冷却时间 = 20;
  int 能量消耗 = 500;
  int 治疗次数 = 20;
  float 技能持续时间 = 10;
  float 回复最大血量 = 0.5f;
  /// Shown once at the vehicle on use (a template; none: no burst).
  eng::Ref<eng::Object> 一次性技能特效;
  /// Shown while the repair runs.
  eng::Ref<eng::Object> 技能特效;

  void on_enable() override;
  void 使用技能() override;
  /// One heal: trunc(回复最大血量 × 最大生命 / 治疗次数).
  int 每次回复() const;

 private:
  eng::Routine 修复();
  eng::RoutineId 修复例程_ = 0;
};
