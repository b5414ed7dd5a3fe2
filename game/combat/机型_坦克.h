// The tank's cannon, a charges skill: the gun's animation flag for a second
// and one shot of 火炮发射器. The tank does not drift: its body is kinematic.
#pragma once
#include "game/combat/机型技能.h"

namespace eng {
class Animator;
}

class 机型_坦克 : public eng::Comp<机型_坦克, 机型技能> {
 public:
  float 冷却时间 = 1;
  int 能量消耗 = 100;
  int 最大充能 = 3;
  float 充能时间 = 3;
  eng::Ref<eng::Object> 火炮发射器;
  eng::Ref<eng::Animator> 动画;

  void on_enable() override;
  void 使用技能() override;
};
