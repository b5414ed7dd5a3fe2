/*
 * Turns a sprite's shape, size and object transform into triangles on a draw list. set_points
 * classifies an outline when it is set and stores triangle indices if it is concave, so draw can
 * use the result directly. draw skips sprites that are fully transparent or off screen, then has
 * outline_points write the screen-space outline into the context's scratch vector, which the fill
 * and the stroke both read.
 */
#include "engine/core/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace eng {

using namespace render_detail;

namespace render_detail {

namespace {
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Counter-clockwise a b c; points on an edge count as inside so a
  // touching vertex blocks the ear.
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}
}  // namespace

// Each pass cuts one corner off the ring, so a simple outline of n points ends as n - 2 triangles.
// The scans are nested, so the cost can grow with the cube of n. The point limit keeps indices
// within 16 bits.
bool triangulate(const std::vector<Vec2>& pts, std::vector<uint16_t>& out) {
  out.clear();
  const size_t n = pts.size();
  if (n < 3 || n > 65535) return false;
  float area = 0;
  // The sum is twice the signed area, positive for counter-clockwise points: the square (0,0),
  // (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2.
  for (size_t i = 0; i < n; ++i) area += cross(pts[i], pts[(i + 1) % n]);
  std::vector<uint16_t> ring(n);
  // Clockwise input is walked backwards, since the ear test and inside_triangle both assume
  // counter-clockwise order; four clockwise points give the ring 3, 2, 1, 0.
  for (size_t i = 0; i < n; ++i) ring[i] = uint16_t(area >= 0 ? i : n - 1 - i);
  auto fan = [&] {
    for (size_t i = 1; i + 1 < ring.size(); ++i) out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
  };
  if (area == 0) {
    fan();
    return false;
  }
  while (ring.size() > 3) {
    const size_t m = ring.size();
    bool cut = false;
    for (size_t i = 0; i < m && !cut; ++i) {
      const uint16_t ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
      const Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      if (cross(b - a, c - b) <= 0) continue;  // reflex or flat corner: not an ear
      bool empty = true;
      for (size_t k = 0; k < m && empty; ++k) {
        const uint16_t q = ring[k];
        if (q == ia || q == ib || q == ic) continue;
        if (inside_triangle(pts[q], a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + std::ptrdiff_t(i));
      cut = true;
    }
    if (!cut) {  // self-intersecting outline: draw something rather than nothing
      // Ears already cut stay in out; the fan covers just the rest of the ring.
      fan();
      return false;
    }
  }
  out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return true;
}

}  // namespace render_detail

void SpriteRenderer::set_points(std::vector<Vec2> pts) {
  points_ = std::move(pts);
  shape = SpriteShape::Polygon;
  const size_t n = points_.size();
  float sign = 0;
  convex_ = true;
  // sign holds the first turn that is not straight; a later turn the other way makes the outline
  // concave. Straight corners fit either case and are skipped.
  for (size_t i = 0; i < n && convex_; ++i) {
    const float c = cross(points_[(i + 1) % n] - points_[i], points_[(i + 2) % n] - points_[(i + 1) % n]);
    if (c == 0) continue;
    if (sign == 0) sign = c;
    else if ((c > 0) != (sign > 0)) convex_ = false;
  }
  triangles_.clear();
  if (!convex_) triangulate(points_, triangles_);
}

Color SpriteRenderer::drawn_color() const {
  Color c = color;
  if (flash > 0) {
    // A channel of 0.2 with flash 0.5 becomes 0.2 + 0.8 × 0.5 = 0.6. Alpha is left alone, and the
    // shadow shade comes afterwards, so a flashing shadow still stays dark.
    const float k = std::min(flash, 1.0f);
    c.r += (1 - c.r) * k;
    c.g += (1 - c.g) * k;
    c.b += (1 - c.b) * k;
  }
  if (material != SpriteMaterial::Shadow) return c;
  return {c.r * kShadowShade, c.g * kShadowShade, c.b * kShadowShade, c.a * kShadowAlpha};
}

// draw culls with this radius, so too small a value would make sprites vanish at the screen edge.
// A 3 × 4 box gives 2.5, and an outline of 0.2 adds the 0.1 that lies outside the edge.
float SpriteRenderer::local_radius() const {
  float r = 0;
  switch (shape) {
    case SpriteShape::Circle: r = std::abs(size.x) * 0.5f; break;
    case SpriteShape::Box:
    case SpriteShape::Image: r = 0.5f * std::sqrt(size.x * size.x + size.y * size.y); break;
    case SpriteShape::Capsule: r = 0.5f * std::max(std::abs(size.x), std::abs(size.y)); break;
    case SpriteShape::Polygon:
      for (Vec2 p : points_) r = std::max(r, p.sq_length());
      r = std::sqrt(r);
      break;
  }
  return r + std::max(0.0f, outline_width) * 0.5f;
}

void SpriteRenderer::on_enable() { sprites().add(this, slot_.v); }
void SpriteRenderer::on_disable() { sprites().remove(slot_.v); }

void SpriteRenderer::outline_points(float screen_radius, const Affine& m, std::vector<Vec2>& out) const {
  out.clear();
  const float hw = size.x * 0.5f, hh = size.y * 0.5f;
  switch (shape) {
    case SpriteShape::Box:
    case SpriteShape::Image:
      for (Vec2 p : {Vec2{-hw, -hh}, Vec2{hw, -hh}, Vec2{hw, hh}, Vec2{-hw, hh}}) out.push_back(m.apply(p));
      break;
    case SpriteShape::Circle: {
      const int n = circle_segments(screen_radius);
      for (int k = 0; k < n; ++k) {
        const float t = 2 * kPi * float(k) / float(n);
        out.push_back(m.apply({hw * std::cos(t), hw * std::sin(t)}));
      }
      break;
    }
    case SpriteShape::Capsule: {
      // Two half circles joined by straight sides; a capsule shorter than it
      // is wide is a circle of its length.
      const float r = std::min(std::abs(hw), std::abs(hh)), straight = std::max(0.0f, std::abs(hh) - r);
      const int half = std::max(4, circle_segments(screen_radius) / 2);
      for (int end = 0; end < 2; ++end) {
        const float cy = end == 0 ? straight : -straight, start = end == 0 ? 0.0f : kPi;
        for (int k = 0; k <= half; ++k) {
          const float t = start + kPi * float(k) / float(half);
          out.push_back(m.apply({r * std::cos(t), cy + r * std::sin(t)}));
        }
      }
      break;
    }
    case SpriteShape::Polygon:
      for (Vec2 p : points_) out.push_back(m.apply(p));
      break;
  }
}

void SpriteRenderer::draw(DrawContext& ctx) const {
  const Color fill = drawn_color();
  const bool outlined = outline_width > 0 && outline_color.a > 0;
  if (fill.a <= 0 && !outlined) return;
  const Affine m = ctx.world_to_screen * object_affine(object());
  const Vec2 centre{m.tx, m.ty};
  const float screen_radius = local_radius() * m.max_scale();
  // Written as a negated test so that a NaN radius is rejected as well as zero.
  if (!(screen_radius > 0) || !ctx.on_screen(centre, screen_radius)) return;

  std::vector<Vec2>& pts = ctx.scratch;
  outline_points(screen_radius, m, pts);
  if (pts.size() < 3) return;  // a polygon of fewer than three points has no area
  if (fill.a > 0) {
    // The corners arrive in the order (-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh), which the
    // texture coordinates rely on.
    if (shape == SpriteShape::Image) {
      // Screen y is up and image rows go down: the top edge gets v = 0.
      ctx.out.add_quad(image, {pts[0], fill, {0, 1}}, {pts[1], fill, {1, 1}}, {pts[2], fill, {1, 0}},
                       {pts[3], fill, {0, 0}});
    } else if (shape == SpriteShape::Polygon && !convex_) {
      for (size_t i = 0; i + 2 < triangles_.size(); i += 3)
        ctx.out.add_triangle(kNoTexture, {pts[triangles_[i]], fill, {}}, {pts[triangles_[i + 1]], fill, {}},
                             {pts[triangles_[i + 2]], fill, {}});
    } else {
      fill_convex(ctx.out, pts, fill);
    }
  }
  if (outlined) {
    // The square root of the area scale gives one width for uneven scaling: 2 × 8 gives 4, so an
    // outline of 0.5 gets a half width of 1 pixel.
    const float scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    Color oc = outline_color;
    if (material == SpriteMaterial::Shadow)
      oc = {oc.r * kShadowShade, oc.g * kShadowShade, oc.b * kShadowShade, oc.a * kShadowAlpha};
    stroke_closed(ctx.out, pts, outline_width * 0.5f * scale, oc, ctx.scratch2);
  }
}

}  // namespace eng
