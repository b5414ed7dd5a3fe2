// The jet fighter: a wingman that flies every frame.
#pragma once
#include "game/allies/僚机基础.h"

class 喷气战斗机 : public eng::Comp<喷气战斗机, 僚机基础> {
 public:
  void on_frame() override { 作战(); }
};
