// Keeps its object on the player's position, every frame.
#pragma once
#include "engine/core/component.h"

class 物体跟随玩家 : public eng::Comp<物体跟随玩家> {
 public:
  void on_frame() override;
};
