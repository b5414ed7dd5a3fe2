/*
 * Local transforms are the stored truth and world transforms are copies derived from them on
 * demand. A transform change ends in touch(), which stamps the object and marks its subtree stale;
 * the next world read refreshes stale ancestors first, then the object itself. Activation instead
 * is pushed down the tree at once, with engine callbacks on the way. Reparenting needs both: it
 * reads the world values, relinks the lists, converts back to local values and only then updates
 * activation.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/engine.h"

namespace eng {
namespace {
// Shared by all objects so that stamps compare across the tree: with parent stamp 5 and child
// stamp 3 the child reports 5, and moving the child next makes it 6.
uint64_t g_transform_clock = 0;

// rotate() with the cosine and sine of the angle already at hand.
Vec2 turn(Vec2 v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }
}  // namespace

void Object::touch() {
  tver_ = ++g_transform_clock;
  if (!world_stale_) stale_subtree();
}

void Object::stale_subtree() {
  world_stale_ = true;
  for (const Ref<Object>& ch : children_)
    if (Object* c = ch.get(); c && !c->world_stale_) c->stale_subtree();
}

// Composes the parent's world transform with the local one by the very operations
// of a walk from the root, so a kept place is bit for bit the place computed afresh.
void Object::refresh_world() const {
  const Object* p = parent();
  float wangle;
  if (!p) {
    wpos_ = lpos_;
    wangle = langle_;
    wscale_ = lscale_;
    wver_ = tver_;
  } else {
    const Object& w = p->fresh_turned();
    const Vec3 pp = w.wpos_, ps = w.wscale_;
    // Scale, then turn, then shift: local (1, 0) under a parent at (10, 0), turned 90 degrees and
    // scaled by 2, lands at (10, 2).
    const Vec2 off = turn(Vec2{lpos_.x * ps.x, lpos_.y * ps.y}, w.wcos_, w.wsin_);
    wpos_ = {pp.x + off.x, pp.y + off.y, pp.z + lpos_.z * ps.z};
    wangle = wrap_angle(w.wangle_ + langle_);
    wscale_ = {ps.x * lscale_.x, ps.y * lscale_.y, ps.z * lscale_.z};
    wver_ = std::max(tver_, w.wver_);
  }
  // Moving or scaling alone leaves the angle's bits unchanged, so the sine and cosine are kept.
  if (std::bit_cast<uint32_t>(wangle) != std::bit_cast<uint32_t>(wangle_)) {
    wangle_ = wangle;
    turn_stale_ = true;
  }
  // A parent this engine cannot see (another engine is current) is read as none
  // for this call only; nothing is kept from such a read.
  world_stale_ = p ? p->world_stale_ : !parent_.handle().null();
}

void Object::refresh_turn() const {
  const float r = wangle_ * kDeg2Rad;
  wcos_ = std::cos(r);
  wsin_ = std::sin(r);
  turn_stale_ = false;
}

void Object::set_active(bool on) {
  if (active_self_ == on) return;
  active_self_ = on;
  if (prototype_) return;
  Object* p = parent();
  update_active_h(p ? p->active_h_ : true);
}

void Object::update_active_h(bool parent_active) {
  bool now = parent_active && active_self_;
  // Descendants depend on this object only through active_h_, so an unchanged result ends the walk
  // here.
  if (now == active_h_) return;
  active_h_ = now;
  Engine::current()->on_activation_changed(*this, now);
  // Indexed, with the size read each round, because callbacks may add children and reallocate the
  // list.
  for (size_t i = 0; i < children_.size(); ++i)
    if (Object* c = children_[i].get()) c->update_active_h(active_h_);
}

void Object::keep_alive() { root()->keep_alive_ = true; }

bool Object::kept_alive() const {
  const Object* o = this;
  while (o->parent()) o = o->parent();
  return o->keep_alive_;
}

Object* Object::root() {
  Object* o = this;
  while (o->parent()) o = o->parent();
  return o;
}

// Follows the first name match at each level without backtracking; an empty path gives null.
Object* Object::find_child(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    const Object* next = nullptr;
    for (const auto& ch : cur->children_)
      if (Object* c = ch.get(); c && c->name == seg) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return cur == this ? nullptr : const_cast<Object*>(cur);
}

void Object::set_parent(Object* p, bool keep_world) {
  if (p == parent()) return;
  for (Object* a = p; a; a = a->parent())
    if (a == this) return;  // would make a cycle
  // Read before relinking, while the old parent still defines them.
  Vec3 wpos = position();
  float wangle = angle();
  Vec3 wscale = world_scale();
  Engine* e = Engine::current();
  auto& siblings_old = parent() ? parent()->children_ : e->roots_mut();
  siblings_old.erase(std::remove(siblings_old.begin(), siblings_old.end(), Ref<Object>(this)), siblings_old.end());
  parent_ = Ref<Object>(p);
  // The reads above made this object fresh; left so under a stale parent, it would miss later
  // changes.
  if (!world_stale_) stale_subtree();
  if (p) p->children_.push_back(Ref<Object>(this));
  else if (!prototype_) e->roots_mut().push_back(Ref<Object>(this));
  if (keep_world) {
    set_position(wpos);
    set_angle(wangle);
    Vec3 ps = p ? p->world_scale() : Vec3{1, 1, 1};
    // World scale 6 under a parent scale of 2 is stored as 3; a zero parent scale keeps the world
    // value.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    lscale_ = {div(wscale.x, ps.x), div(wscale.y, ps.y), div(wscale.z, ps.z)};
  }
  touch();
  if (!prototype_) update_active_h(p ? p->active_h_ : true);
}

void Object::set_sibling_index(size_t i) {
  Engine* e = Engine::current();
  auto& sib = parent() ? parent()->children_ : e->roots_mut();
  auto it = std::find(sib.begin(), sib.end(), Ref<Object>(this));
  if (it == sib.end()) return;
  sib.erase(it);
  // Clamped after the removal, so any large index means last.
  i = std::min(i, sib.size());
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(i), Ref<Object>(this));
}

void Object::set_position(Vec3 w) {
  Object* p = parent();
  if (!p) {
    lpos_ = w;
  } else {
    Vec3 pp = p->position();
    Vec3 ps = p->world_scale();
    // Undoes refresh_world() in reverse order: world (10, 2) in the example there gives (2, 0),
    // then local (1, 0).
    Vec2 d = rotate(Vec2{w.x - pp.x, w.y - pp.y}, -p->angle());
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    lpos_ = {div(d.x, ps.x), div(d.y, ps.y), div(w.z - pp.z, ps.z)};
  }
  touch();
}

void Object::set_angle(float world_deg) {
  Object* p = parent();
  langle_ = wrap_angle(p ? world_deg - p->angle() : world_deg);
  touch();
}

Vec2 Object::transform_point(Vec2 local) const {
  const Object& w = fresh_turned();
  const Vec3 s = w.wscale_;
  return w.wpos_.xy() + turn(Vec2{local.x * s.x, local.y * s.y}, w.wcos_, w.wsin_);
}

Vec2 Object::inverse_transform_point(Vec2 world) const {
  Vec3 s = world_scale();
  Vec2 d = rotate(world - position2(), -angle());
  // An axis scaled to zero has no inverse and yields 0.
  return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

void Object::attach(std::unique_ptr<Component> c) { Engine::current()->attach_component(*this, std::move(c)); }

}  // namespace eng
