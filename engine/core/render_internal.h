// Shared plumbing of the world presentation components (sprites, lines,
// particles, animators, audio sources): the live registries the render
// system walks, values a copied component starts afresh with, and the 2D
// affine maps from local space to screen pixels.
#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/draw_list.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {

class Engine;
class Object;
class SpriteRenderer;
class LineRenderer;
class ParticleEmitter;
class Animator;

namespace render_detail {

/// A member that a copied component does not inherit: a template instance or
/// a copy of a live object starts with `Init` (no registration, no voice).
template <class T, T Init>
struct Fresh {
  T v = Init;
  Fresh() = default;
  Fresh(const Fresh&) {}
  Fresh& operator=(const Fresh&) = delete;
  Fresh& operator=(T x) {
    v = x;
    return *this;
  }
  operator T() const { return v; }
};

/// Like Fresh, for containers and other class types: copies start empty.
template <class T>
struct FreshBox {
  T v{};
  FreshBox() = default;
  FreshBox(const FreshBox&) {}
  FreshBox& operator=(const FreshBox&) = delete;
};

/// Holds an owned polymorphic value that copies by cloning (T::clone()).
template <class T>
struct CloneBox {
  std::unique_ptr<T> p;
  CloneBox() = default;
  CloneBox(const CloneBox& o) : p(o.p ? o.p->clone() : nullptr) {}
  CloneBox& operator=(const CloneBox&) = delete;
};

/// The live components of one kind. Entries are removed by leaving a hole,
/// so a walk by index stays valid while callbacks register or unregister
/// components; compact() squeezes the holes out between walks. Each entry
/// keeps its component's handle too: a component freed without passing
/// through on_disable (a subclass that forgot to call the base) reads as a
/// hole instead of a dangling pointer.
template <class T>
class Registry {
 public:
  /// `slot` lives in the component and tracks its position here.
  void add(T* item, int32_t& slot) {
    if (slot >= 0) return;
    slot = static_cast<int32_t>(entries_.size());
    entries_.push_back({item, &slot, detail::handle_of(item)});
    ++live_;
  }
  void remove(int32_t& slot) {
    if (slot < 0 || size_t(slot) >= entries_.size()) return;
    entries_[size_t(slot)] = {};
    slot = -1;
    --live_;
  }
  void compact() {
    size_t w = 0;
    for (const Entry& e : entries_)
      if (e.item && valid(e)) {
        *e.slot = static_cast<int32_t>(w);
        entries_[w++] = e;
      }
    if (w == entries_.size()) return;
    entries_.resize(w);
    live_ = w;
  }
  size_t live() const { return live_; }
  /// Walk positions, holes included (check for null).
  size_t span() const { return entries_.size(); }
  T* at(size_t i) const {
    const Entry& e = entries_[i];
    return e.item && valid(e) ? e.item : nullptr;
  }

 private:
  struct Entry {
    T* item = nullptr;
    int32_t* slot = nullptr;
    Handle handle;
  };
  static bool valid(const Entry& e) { return detail::component_at(e.handle) == static_cast<const Component*>(e.item); }
  std::vector<Entry> entries_;
  size_t live_ = 0;
};

/// The live components of each kind (enabled, on an object active in the
/// scene) of one engine. They sit in the engine's slot, so a renderer left
/// over from a finished engine (say one made by a destroy callback while the
/// engine shut down) never shows up in the next one.
struct LiveComponents {
  Registry<SpriteRenderer> sprites;
  Registry<LineRenderer> lines;
  Registry<ParticleEmitter> emitters;
  Registry<Animator> animators;
};
LiveComponents& live(Engine& e);
/// The lists of the current engine.
Registry<SpriteRenderer>& sprites();
Registry<LineRenderer>& lines();
Registry<ParticleEmitter>& emitters();
Registry<Animator>& animators();

/// p' = (a·x + b·y + tx, c·x + d·y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  Vec2 apply_dir(Vec2 p) const { return {a * p.x + b * p.y, c * p.x + d * p.y}; }
  /// this ∘ inner: first inner, then this.
  Affine operator*(const Affine& i) const {
    return {a * i.a + b * i.c, a * i.b + b * i.d, c * i.a + d * i.c, c * i.b + d * i.d,
            a * i.tx + b * i.ty + tx, c * i.tx + d * i.ty + ty};
  }
  /// Largest stretch of a unit length (for culling radii).
  float max_scale() const {
    float sx = std::sqrt(a * a + c * c), sy = std::sqrt(b * b + d * d);
    return sx > sy ? sx : sy;
  }
};

/// World to screen pixels, the same map as Camera::world_to_screen.
Affine camera_affine(const Camera& cam);
/// Local to world for an object at `pos`, turned by `deg`, scaled by `scale`.
Affine local_affine(Vec2 pos, float deg, Vec2 scale);
/// Local to world of a live object (its world position, angle and scale).
Affine object_affine(const Object& o);

/// The texture name of plain coloured triangles.
inline const std::string kNoTexture;

/// What the draw functions of the components share during one build.
struct DrawContext {
  const Camera& camera;
  Affine world_to_screen;
  float ppu;   // pixels per world unit
  float w, h;  // screen size
  DrawList& out;
  std::vector<Vec2>& scratch;  // reused between draws, never shrunk
  std::vector<Vec2>& scratch2;

  /// False when a circle of screen radius r at screen point p misses the screen.
  bool on_screen(Vec2 p, float r) const { return p.x + r >= 0 && p.x - r <= w && p.y + r >= 0 && p.y - r <= h; }
};

/// Triangles of a convex outline (screen points, in order) as a fan from its first point.
void fill_convex(DrawList& out, const std::vector<Vec2>& pts, Color color);
/// A band of `half_width` on both sides of a closed outline, with mitred corners.
void stroke_closed(DrawList& out, const std::vector<Vec2>& pts, float half_width, Color color,
                   std::vector<Vec2>& scratch);
/// One quad per segment of an open polyline of screen points.
void stroke_open(DrawList& out, const std::vector<Vec2>& pts, float half_width, Color color);
/// Segments for a circle of screen radius r: more for bigger circles, 12 to 32.
int circle_segments(float screen_radius);

}  // namespace render_detail
}  // namespace eng
