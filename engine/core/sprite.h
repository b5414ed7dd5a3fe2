// Sprite renderer: a flat shape or an image drawn at its object's world
// transform (position, angle, world scale), ordered by sorting order and then
// creation order. Sizes are in the object's local units.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/render_internal.h"

namespace eng {

enum class SpriteShape : uint8_t {
  Circle,   // diameter size.x
  Box,      // size.x × size.y
  Polygon,  // set_points(), local units
  Capsule,  // size.x wide, size.y long along local y (a stadium)
  Image,    // a textured size.x × size.y quad
};

enum class SpriteMaterial : uint8_t {
  Default,
  Shadow,  // darker and translucent: clones, ghosts, ground shadows
};

/// A subclass overriding on_enable/on_disable calls the base's first (that is how it
/// joins and leaves the render system's list).
class SpriteRenderer : public Comp<SpriteRenderer> {
 public:
  /// Shadow material: colour channels × kShadowShade, alpha × kShadowAlpha.
  static constexpr float kShadowShade = 0.25f;
  static constexpr float kShadowAlpha = 0.5f;

  SpriteShape shape = SpriteShape::Box;
  Vec2 size{1, 1};
  Color color{1, 1, 1, 1};
  Color outline_color{0, 0, 0, 1};
  float outline_width = 0;  // local units, drawn across the edge; 0 = no outline
  /// Resource path of the picture for SpriteShape::Image, e.g. "Texture/UI/道具图片/10001".
  std::string image;
  int sorting_order = 0;
  SpriteMaterial material = SpriteMaterial::Default;
  /// 0–1: how far the fill is drawn pushed towards white (a hit flash); the colour itself
  /// stays, so whatever else tints the sprite meanwhile is kept.
  float flash = 0;
  bool visible = true;

  SpriteRenderer() = default;
  explicit SpriteRenderer(SpriteShape s, Vec2 sz = {1, 1}, Color c = {}) : shape(s), size(sz), color(c) {}

  /// Colour from 0–255 channels.
  void set_color255(int r, int g, int b, int a = 255) { color = Color::rgb8(r, g, b, a); }
  /// An image sprite of that picture (keeps the size).
  void set_image(std::string path) {
    image = std::move(path);
    shape = SpriteShape::Image;
  }
  /// Polygon outline in local units (either winding; concave is fine).
  void set_points(std::vector<Vec2> pts);
  const std::vector<Vec2>& points() const { return points_; }
  /// The colour as drawn, with the flash and the material applied.
  Color drawn_color() const;
  /// Radius of a circle around the local origin that holds the whole sprite.
  float local_radius() const;

  void on_enable() override;
  void on_disable() override;

  /// Appends this sprite's triangles (called by the render system).
  void draw(render_detail::DrawContext& ctx) const;

 private:
  void outline_points(float screen_radius, const render_detail::Affine& m, std::vector<Vec2>& out) const;

  std::vector<Vec2> points_;
  std::vector<uint16_t> triangles_;  // polygon triangulation, 3 indices each
  bool convex_ = true;
  render_detail::Fresh<int32_t, -1> slot_;
};

namespace render_detail {
/// Ear-clipping triangulation of a simple polygon; indices into pts, 3 per
/// triangle. Returns false (and a fan) when the outline is degenerate.
bool triangulate(const std::vector<Vec2>& pts, std::vector<uint16_t>& out);
}  // namespace render_detail

}  // namespace eng
