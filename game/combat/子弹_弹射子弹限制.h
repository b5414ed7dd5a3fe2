// Keeps a projectile inside a circle around where it started: once it is
// farther out than 弹射范围 it turns back toward the start, off by a random
// angle within 弹射角度, so it bounces around inside.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

class 子弹_弹射子弹限制 : public eng::Comp<子弹_弹射子弹限制> {
 public:
  float 弹射范围 = 10;
  /// Width of the random turn-back cone, degrees.
  float 弹射角度 = 90;
  eng::Vec3 初始点;

  void on_first_run() override;
  void on_frame() override;
};
