// The A1's dash, a charges skill: a push along the vehicle's nose of
// (own speed × 0.5 + 15) added to the player's velocity, with a flash.
#pragma once
#include "game/combat/机型技能.h"

class 机型_战机1 : public eng::Comp<机型_战机1, 机型技能> {
 public:
  float 冷却时间 = 0.5f;
  int 能量消耗 = 100;
  int 最大充能 = 3;
  float 充能时间 = 13;
  /// The flash left where the dash starts (a template; none: no flash).
  eng::Ref<eng::Object> 闪现阶段一;

  void on_enable() override;
  void 使用技能() override;
};
