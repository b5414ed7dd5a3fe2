// The orthographic main camera. Screen coordinates are pixels with the
// origin bottom-left, y up; `size` is half the visible world height.
#pragma once
#include "engine/core/math.h"

namespace eng {

class Camera {
 public:
  Vec3 position{0, 0, -10};
  float angle = 0;   // z rotation, degrees
  float size = 10;   // half height in world units
  int screen_w = 1280, screen_h = 720;

  float pixels_per_unit() const { return screen_h / (2.0f * size); }
  Vec2 world_to_screen(Vec2 w) const {
    Vec2 d = rotate(w - position.xy(), -angle) * pixels_per_unit();
    return {d.x + screen_w * 0.5f, d.y + screen_h * 0.5f};
  }
  Vec2 screen_to_world(Vec2 s) const {
    Vec2 d{(s.x - screen_w * 0.5f) / pixels_per_unit(), (s.y - screen_h * 0.5f) / pixels_per_unit()};
    return rotate(d, angle) + position.xy();
  }
  float half_width() const { return size * screen_w / float(screen_h); }
};

}  // namespace eng
