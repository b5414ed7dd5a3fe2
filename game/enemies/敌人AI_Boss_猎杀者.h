// The hunter-killer: a boss whose moves and weapons all come with its
// template (a driving behaviour and turrets of its own). This behaviour only
// gives it the common base: the target search and the link to its attributes.
#pragma once
#include "game/enemies/敌人AI_基础.h"

class 敌人AI_Boss_猎杀者 : public eng::Comp<敌人AI_Boss_猎杀者, 敌人AI_基础> {
 public:
  void on_first_run() override { 初始化(); }
};
