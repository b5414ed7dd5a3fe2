/*
 * Turns images and labels into quads, triangles and text entries on a draw list. An image first
 * fits its rectangle to the sprite's aspect and shades its colour, then its fill picks a whole
 * quad, a cropped quad or a radial fan. A label splits its text into coloured runs, shades them
 * and queues them with a font size in screen pixels. Screen y grows upward while texture v grows
 * downward, so quads and fans both flip v when they pair corners with texture coordinates.
 */
#include "engine/core/ui_graphics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ui_text.h"

namespace eng {

namespace ui {

void draw_quad(DrawList& out, const ScreenRect& r, Color c, const std::string& texture, float u0, float v0,
               float u1, float v1) {
  if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
  out.add_quad(texture, Vertex{{r.x, r.y}, c, {u0, v1}}, Vertex{{r.x + r.w, r.y}, c, {u1, v1}},
               Vertex{{r.x + r.w, r.y + r.h}, c, {u1, v0}}, Vertex{{r.x, r.y + r.h}, c, {u0, v0}});
}

Color shade(Color c, Color tint, float alpha) {
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
}

int screen_font_size(int reference_size, float scale) {
  // A tiny scale can round to 0 (24 at 0.01 is 0.24), hence the floor of 1. A mirrored canvas with
  // negative scale gets the same size as an upright one.
  return std::max(1, int(std::lround(float(reference_size) * std::fabs(scale))));
}

}  // namespace ui

namespace {

/// Where a ray from the rectangle's centre at `deg` (counter-clockwise from
/// +x) leaves the rectangle.
Vec2 edge_point(const ScreenRect& r, float deg) {
  float a = deg * kDeg2Rad;
  Vec2 d{std::cos(a), std::sin(a)};
  float hw = r.w * 0.5f, hh = r.h * 0.5f;
  // A ray nearly parallel to a pair of sides would divide by almost zero, so that pair gets a huge
  // distance and the other one wins: at 0 degrees tx is hw and ty is 1e30, which hits the right
  // side.
  float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
  float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
  return r.center() + d * std::min(tx, ty);
}

// Needs r.w and r.h above zero, because the texture coordinates divide by them; UiImage::ui_draw
// returns before this call otherwise.
void draw_radial(DrawList& out, const ScreenRect& r, Color c, const std::string& tex, float amount, int origin,
                 bool clockwise) {
  static constexpr float kStart[4] = {90, 0, 270, 180};  // top, right, bottom, left
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float total = amount * 360.0f;
  const float dir = clockwise ? -1.0f : 1.0f;
  // The border is straight between corners, so the fan needs the start, the
  // corners inside the sweep and the end.
  std::vector<float> sweep{0};
  const float hw = r.w * 0.5f, hh = r.h * 0.5f;
  for (Vec2 k : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) {
    float phi = std::atan2(k.y, k.x) * kRad2Deg;
    // Degrees from the start to this corner, in the sweep direction. For a square filled to 0.25
    // clockwise from the top, total is 90 and just the top-right corner (45) lies inside, so the
    // sweep is 0, 45, 90: two triangles.
    float s = wrap_angle(dir * (phi - start));
    if (s > 0 && s < total) sweep.push_back(s);
  }
  std::sort(sweep.begin(), sweep.end());
  sweep.push_back(total);
  auto vertex = [&](Vec2 p) {
    return Vertex{p, c, {(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h}};
  };
  Vertex centre = vertex(r.center());
  for (size_t i = 0; i + 1 < sweep.size(); ++i) {
    if (sweep[i + 1] <= sweep[i]) continue;
    out.add_triangle(tex, centre, vertex(edge_point(r, start + dir * sweep[i])),
                     vertex(edge_point(r, start + dir * sweep[i + 1])));
  }
}

}  // namespace

ScreenRect UiImage::drawn_rect(const ScreenRect& r) const {
  if (!preserve_aspect || sprite_size.x <= 0 || sprite_size.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  // Fits the width first and falls back to the height when that is too tall. A 200x100 sprite in a
  // 100x100 rectangle becomes 100x50, centred with 25 free above and below.
  float aspect = sprite_size.x / sprite_size.y;
  float w = r.w, h = r.w / aspect;
  if (h > r.h) {
    h = r.h;
    w = r.h * aspect;
  }
  return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

void UiImage::ui_draw(UiDrawContext& ctx) {
  ScreenRect r = drawn_rect(ctx.rect);
  Color c = ui::shade(color, ctx.tint, ctx.alpha);
  if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
  float f = fill == Fill::None ? 1.0f : clamp01(fill_amount);
  if (f <= 0) return;
  if (f >= 1 || fill == Fill::None) {
    ui::draw_quad(ctx.out, r, c, sprite);
  } else if (fill == Fill::Horizontal) {
    // The quad and its u range shrink together, so the image is cropped, not squeezed. With f =
    // 0.25 and origin 1, a 200 wide rectangle shows its right 50 with u from 0.75 to 1.
    if (fill_origin == 1)
      ui::draw_quad(ctx.out, {r.x + r.w * (1 - f), r.y, r.w * f, r.h}, c, sprite, 1 - f, 0, 1, 1);
    else
      ui::draw_quad(ctx.out, {r.x, r.y, r.w * f, r.h}, c, sprite, 0, 0, f, 1);
  } else if (fill == Fill::Vertical) {
    // Texture v runs downward: the bottom part of the image is v in [1 - f, 1].
    if (fill_origin == 1)
      ui::draw_quad(ctx.out, {r.x, r.y + r.h * (1 - f), r.w, r.h * f}, c, sprite, 0, 0, 1, f);
    else
      ui::draw_quad(ctx.out, {r.x, r.y, r.w, r.h * f}, c, sprite, 0, 1 - f, 1, 1);
  } else {
    draw_radial(ctx.out, r, c, sprite, f, fill_origin, clockwise);
  }
}

std::vector<TextRun> UiText::runs() const {
  if (rich_text) return ui::parse_rich_text(text, color);
  if (text.empty()) return {};
  return {TextRun{text, color}};
}

Vec2 UiText::preferred_size() const {
  // Tags take no room on screen, so they are removed before measuring. No width is passed on, so
  // `wrap` has no effect on the result.
  std::string shown = rich_text ? ui::strip_rich_text(text) : text;
  return engine().platform().text_measure().measure(shown, font_size);
}

void UiText::ui_draw(UiDrawContext& ctx) {
  std::vector<TextRun> rs = runs();
  if (rs.empty() || ctx.alpha <= 0) return;
  // The runs are a fresh copy, so shading them leaves the label's own colour unchanged for the
  // next frame.
  for (TextRun& r : rs) r.color = ui::shade(r.color, ctx.text_tint, ctx.alpha);
  DrawText t;
  t.runs = std::move(rs);
  t.x = ctx.rect.x;
  t.y = ctx.rect.y;
  t.w = ctx.rect.w;
  t.h = ctx.rect.h;
  t.font_size = ui::screen_font_size(font_size, ctx.scale.y);
  t.align = align;
  t.valign = valign;
  t.wrap = wrap;
  ctx.out.add_text(std::move(t));
}

}  // namespace eng
