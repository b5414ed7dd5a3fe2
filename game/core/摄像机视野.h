// What the camera sees: its visible half-extents in world units, written by
// the screen adaptation when the window or the zoom changes and read by the
// spawners that place enemies just off screen.
#pragma once
#include "engine/core/math.h"

struct 摄像机视野 {
  /// Half width and half height of the view (16:9 at zoom 12 until a screen says otherwise).
  static inline eng::Vec2 半宽高{12.0f * 16.0f / 9.0f, 12.0f};
};
