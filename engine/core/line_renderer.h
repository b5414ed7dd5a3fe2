// Line renderer: a polyline of quads, for lasers, beams and tethers. Points
// are world positions by default, or local to the object (following its
// position, angle and scale) when world_space is off.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/render_internal.h"

namespace eng {

/// A subclass overriding on_enable/on_disable calls the base's first (that is how it
/// joins and leaves the render system's list).
class LineRenderer : public Comp<LineRenderer> {
 public:
  std::vector<Vec2> points;
  bool world_space = true;
  float width = 0.1f;  // world units (local units scaled by the object when !world_space)
  Color color{1, 1, 1, 1};
  int sorting_order = 0;
  bool visible = true;

  /// A two-point line, the common case (a beam from a to b).
  void set_line(Vec2 a, Vec2 b) {
    points.resize(2);
    points[0] = a;
    points[1] = b;
  }
  void show() { visible = true; }
  void hide() { visible = false; }

  void on_enable() override;
  void on_disable() override;
  /// Appends this line's quads (called by the render system).
  void draw(render_detail::DrawContext& ctx) const;

 private:
  render_detail::Fresh<int32_t, -1> slot_;
};

}  // namespace eng
