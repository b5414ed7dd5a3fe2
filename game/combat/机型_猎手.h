// The hunter's missile salvos, a charges skill: two salvos, each firing every
// launcher of 导弹发射器 in order 0.1 s apart, 0.3 s between the salvos. The
// hunter does not drift: its body is kinematic.
#pragma once
#include <vector>

#include "engine/core/routine.h"
#include "game/combat/机型技能.h"

class 机型_猎手 : public eng::Comp<机型_猎手, 机型技能> {
 public:
  float 冷却时间 = 1;
  int 能量消耗 = 80;
  int 最大充能 = 5;
  float 充能时间 = 4;
  /// The launchers, each sent "攻击".
  std::vector<eng::Ref<eng::Object>> 导弹发射器;

  void on_enable() override;
  void 使用技能() override;

 private:
  eng::Routine 齐射();
};
