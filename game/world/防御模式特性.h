// The defence mode keeps the vehicle near the base: farther than
// 玩家范围限制 from the world origin it is put back on that circle. In every
// other mode the component removes itself when it first runs.
#pragma once
#include "engine/core/component.h"

class 防御模式特性 : public eng::Comp<防御模式特性> {
 public:
  float 玩家范围限制 = 70;

  void on_first_run() override;
  void on_frame() override;
};
