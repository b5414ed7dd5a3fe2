// Keeps the player within a radius of the world origin: a player beyond it is
// put back onto the circle, on the ray from the origin through it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class 限制活动范围 : public eng::Comp<限制活动范围> {
 public:
  /// The boundary's visual only.
  eng::Ref<eng::Object> 外观;
  float 玩家范围限制 = 65;

  void on_frame() override;
};
