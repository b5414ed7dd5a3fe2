/*
 * Maps a polyline to screen space, through the object's transform when points are local, and
 * strokes it unless its bounds miss the screen.
 */
#include "engine/core/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace eng {

using namespace render_detail;

void LineRenderer::on_enable() { lines().add(this, slot_.v); }
void LineRenderer::on_disable() { lines().remove(slot_.v); }

void LineRenderer::draw(DrawContext& ctx) const {
  if (color.a <= 0 || !(width > 0)) return;
  Affine m = ctx.world_to_screen;
  float half = width * 0.5f * ctx.ppu;
  if (!world_space) {
    const Affine local = object_affine(object());
    m = m * local;
    // Geometric mean of the axis scales: 2 and 8 give determinant 16, so the width grows 4 times.
    half *= std::sqrt(std::abs(local.a * local.d - local.b * local.c));
  }
  std::vector<Vec2>& pts = ctx.scratch;
  pts.clear();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vec2 p : points) {
    const Vec2 s = m.apply(p);
    pts.push_back(s);
    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
  }
  // With no points the bounds stay inverted, so an empty line returns here too.
  if (x1 + half < 0 || x0 - half > ctx.w || y1 + half < 0 || y0 - half > ctx.h) return;
  stroke_open(ctx.out, pts, half, color);
}

}  // namespace eng
