// The world presentation pass: steps animators, particles and audio sources
// once per frame, and turns the visible sprites, lines and particles into
// the frame's draw list. Components register themselves while enabled on an
// active object, so nothing here scans the scene.
#include "engine/core/render_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/animator.h"
#include "engine/core/audio.h"
#include "engine/core/engine.h"
#include "engine/core/line_renderer.h"
#include "engine/core/particles.h"
#include "engine/core/sprite.h"

namespace eng {
namespace render_detail {

LiveComponents& live(Engine& e) { return e.slot<LiveComponents>(); }
Registry<SpriteRenderer>& sprites() { return live(engine()).sprites; }
Registry<LineRenderer>& lines() { return live(engine()).lines; }
Registry<ParticleEmitter>& emitters() { return live(engine()).emitters; }
Registry<Animator>& animators() { return live(engine()).animators; }

Affine camera_affine(const Camera& cam) {
  // d = rotate(w - cam, -angle) · ppu + screen centre
  const float r = cam.angle * kDeg2Rad, c = std::cos(r), s = std::sin(r), k = cam.pixels_per_unit();
  Affine m{c * k, s * k, -s * k, c * k, 0, 0};
  const Vec2 p = cam.position.xy();
  m.tx = -(m.a * p.x + m.b * p.y) + cam.screen_w * 0.5f;
  m.ty = -(m.c * p.x + m.d * p.y) + cam.screen_h * 0.5f;
  return m;
}

Affine local_affine(Vec2 pos, float deg, Vec2 scale) {
  // w = pos + rotate(local · scale, deg)
  if (deg == 0) return {scale.x, 0, 0, scale.y, pos.x, pos.y};
  const float r = deg * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {c * scale.x, -s * scale.y, s * scale.x, c * scale.y, pos.x, pos.y};
}

Affine object_affine(const Object& o) {
  // local_affine with the cosine and sine the object keeps for its world angle.
  const Vec2 pos = o.position2(), scale = o.world_scale().xy();
  if (o.angle() == 0) return {scale.x, 0, 0, scale.y, pos.x, pos.y};
  const Vec2 cs = o.right();
  return {cs.x * scale.x, -cs.y * scale.y, cs.y * scale.x, cs.x * scale.y, pos.x, pos.y};
}

int circle_segments(float screen_radius) {
  const float n = 12.0f + screen_radius / 6.0f;
  return n >= 32.0f ? 32 : (n <= 12.0f ? 12 : int(n));
}

void fill_convex(DrawList& out, const std::vector<Vec2>& pts, Color color) {
  if (pts.size() < 3) return;
  const Vertex v0{pts[0], color, {}};
  for (size_t i = 1; i + 1 < pts.size(); ++i)
    out.add_triangle(kNoTexture, v0, {pts[i], color, {}}, {pts[i + 1], color, {}});
}

namespace {
float signed_area(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) a += cross(p[i], p[(i + 1) % n]);
  return a * 0.5f;
}
Vec2 outward_normal(Vec2 edge, float winding) {
  Vec2 n = Vec2{edge.y, -edge.x}.normalized();
  return n * winding;
}
}  // namespace

void stroke_closed(DrawList& out, const std::vector<Vec2>& pts, float half_width, Color color,
                   std::vector<Vec2>& scratch) {
  const size_t n = pts.size();
  if (n < 2 || !(half_width > 0)) return;
  const float winding = signed_area(pts) >= 0 ? 1.0f : -1.0f;
  // scratch holds the outer ring then the inner ring.
  scratch.resize(2 * n);
  for (size_t i = 0; i < n; ++i) {
    const Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
    Vec2 n0 = outward_normal(cur - prev, winding), n1 = outward_normal(next - cur, winding);
    if (n0.sq_length() == 0) n0 = n1;
    if (n1.sq_length() == 0) n1 = n0;
    // The mitre vector projects to length 1 on both edge normals; very sharp
    // corners are capped so a spike cannot reach across the screen.
    const float k = 1.0f + dot(n0, n1);
    Vec2 m = k > 0.25f ? (n0 + n1) / k : (n0 + n1).normalized() * 2.0f;
    scratch[i] = cur + m * half_width;
    scratch[n + i] = cur - m * half_width;
  }
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    out.add_quad(kNoTexture, {scratch[i], color, {}}, {scratch[j], color, {}}, {scratch[n + j], color, {}},
                 {scratch[n + i], color, {}});
  }
}

void stroke_open(DrawList& out, const std::vector<Vec2>& pts, float half_width, Color color) {
  if (!(half_width > 0)) return;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec2 a = pts[i], b = pts[i + 1];
    const Vec2 d = (b - a).normalized();
    if (d.sq_length() == 0) continue;
    const Vec2 s{-d.y * half_width, d.x * half_width};
    out.add_quad(kNoTexture, {a - s, color, {}}, {b - s, color, {}}, {b + s, color, {}}, {a + s, color, {}});
  }
}

}  // namespace render_detail

namespace render {

using namespace render_detail;

void update(Engine& e) {
  const float scaled = e.time().dt, unscaled = e.time().unscaled_dt;
  // Walk by position: messages sent from here (a clip's end) may enable or
  // disable components, which only append entries or leave holes.
  LiveComponents& reg = live(e);
  auto& anims = reg.animators;
  anims.compact();
  for (size_t i = 0, n = anims.span(); i < n; ++i)
    if (Animator* a = anims.at(i)) a->step(a->update_mode == Animator::UpdateMode::Unscaled ? unscaled : scaled);
  auto& parts = reg.emitters;
  parts.compact();
  for (size_t i = 0, n = parts.span(); i < n; ++i)
    if (ParticleEmitter* p = parts.at(i)) p->simulate(scaled);
  audio::detail::watch(e);
}

namespace {
struct Item {
  int order;
  uint64_t seq;
  enum Kind : uint8_t { Sprite, Line, Particles } kind;
  const void* ptr;
};

/// Buffers of the draw pass, reused frame to frame by one engine.
struct DrawScratch {
  std::vector<Item> items;
  std::vector<Vec2> scratch, scratch2;
};
}  // namespace

void build(Engine& e, DrawList& out) {
  LiveComponents& reg = live(e);
  auto& sp = reg.sprites;
  auto& ln = reg.lines;
  auto& pe = reg.emitters;
  if (sp.live() + ln.live() + pe.live() == 0) return;
  sp.compact();
  ln.compact();
  pe.compact();

  DrawScratch& buf = e.slot<DrawScratch>();
  auto& items = buf.items;
  items.clear();
  for (size_t i = 0; i < sp.span(); ++i)
    if (const SpriteRenderer* s = sp.at(i); s && s->visible)
      items.push_back({s->sorting_order, s->creation_seq(), Item::Sprite, s});
  for (size_t i = 0; i < ln.span(); ++i)
    if (const LineRenderer* l = ln.at(i); l && l->visible && l->points.size() >= 2)
      items.push_back({l->sorting_order, l->creation_seq(), Item::Line, l});
  for (size_t i = 0; i < pe.span(); ++i)
    if (const ParticleEmitter* p = pe.at(i); p && p->visible && p->count() > 0)
      items.push_back({p->sorting_order, p->creation_seq(), Item::Particles, p});
  if (items.empty()) return;
  std::sort(items.begin(), items.end(),
            [](const Item& a, const Item& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; });

  const Camera& cam = e.camera();
  DrawContext ctx{cam, camera_affine(cam), cam.pixels_per_unit(), float(cam.screen_w), float(cam.screen_h), out,
                  buf.scratch, buf.scratch2};
  for (const Item& it : items) switch (it.kind) {
      case Item::Sprite: static_cast<const SpriteRenderer*>(it.ptr)->draw(ctx); break;
      case Item::Line: static_cast<const LineRenderer*>(it.ptr)->draw(ctx); break;
      case Item::Particles: static_cast<const ParticleEmitter*>(it.ptr)->draw(ctx); break;
    }
}

}  // namespace render
}  // namespace eng
