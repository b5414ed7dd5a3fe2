// The physics world: registration of bodies and volumes, the fixed step
// (integrate, refresh volumes, pairs, separation, trigger tracking), event
// dispatch, and the queries.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/physics_internal.h"

namespace eng {

using namespace phys;

// ---------------------------------------------------------------- components

void Body::on_enable() {
  // Components of a prototype object are not registered, so they take no part in steps or queries.
  if (object().prototype()) return;
  if (Engine* e = Engine::current()) e->physics().add_body(*this);
}

void Body::on_disable() {
  // Uses the world that registered the body, not the current engine's. The pointer is null if
  // registration did not happen or the world has already gone.
  if (world_) world_->remove_body(*this);
}

void Volume::on_enable() {
  if (object().prototype()) return;
  if (Engine* e = Engine::current()) e->physics().add_volume(*this);
}

void Volume::on_disable() {
  if (world_) world_->remove_volume(*this);
}

// Walks from the volume's own object up through its parents and returns the nearest enabled body.
// It reads the live components, whereas the step uses resolve_body(), which asks for registration
// in this world.
Body* Volume::body() const {
  const TypeInfo& bt = Body::static_type();
  for (const Object* o = &object(); o; o = o->parent())
    for (Component* c : o->components())
      if (c && c->type().is_a(bt) && c->enabled() && !c->destroyed_pending()) return static_cast<Body*>(c);
  return nullptr;
}

// ---------------------------------------------------------------- world

PhysicsWorld::Impl::Impl() { std::fill(std::begin(matrix), std::end(matrix), kAllLayers); }

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { impl_->self = this; }

PhysicsWorld::~PhysicsWorld() {
  // Whatever is still registered forgets this world, so a late disable is harmless.
  for (auto& b : impl_->bodies)
    if (b.body) {
      b.body->world_ = nullptr;
      b.body->slot_ = -1;
    }
  for (auto& v : impl_->vols)
    if (v.vol) {
      v.vol->world_ = nullptr;
      v.vol->slot_ = -1;
    }
}

// Sets the bit in both rows, so the pair search may ask in either order: layers 3 and 5 share bit
// 5 of row 3 and bit 3 of row 5. Layers outside 0 to 31 are ignored.
void PhysicsWorld::set_layer_collision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  auto set = [&](int r, int c) {
    if (collide) impl_->matrix[r] |= 1u << c;
    else impl_->matrix[r] &= ~(1u << c);
  };
  set(a, b);
  set(b, a);
}

bool PhysicsWorld::layers_collide(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return impl_->collide(a, b);
}

void PhysicsWorld::set_cell_size(float s) {
  Impl& w = *impl_;
  // Written as a negated comparison so that NaN is refused too.
  if (!(s > 0) || !std::isfinite(s)) return;
  w.cell = s;
  w.inv_cell = 1 / s;
  for (uint32_t i = 0; i < w.hot.size(); ++i) {
    if (!w.vols[i].vol) continue;
    Grid g = w.hot[i].grid;
    // The volume must leave the static grid under its old cells before they are recomputed;
    // otherwise its old entries would stay behind. It goes back to the same kind of grid, and the
    // next refresh decides whether its new cell count calls for another.
    w.set_grid(i, Grid::None);
    w.hot[i].cells = w.cells_of(w.hot[i].box);
    w.set_grid(i, g);
  }
  // The moving grid still holds coordinates of the old size, so the next query has to rebuild it.
  w.moving_stale = true;
}

float PhysicsWorld::cell_size() const { return impl_->cell; }

size_t PhysicsWorld::volume_count() const { return impl_->live_vols; }
size_t PhysicsWorld::pair_count() const { return impl_->pairs.size(); }

void PhysicsWorld::add_body(Body& b) {
  Impl& w = *impl_;
  if (b.world_) return;
  int32_t s;
  if (!w.free_bodies.empty()) {
    s = w.free_bodies.back();
    w.free_bodies.pop_back();
  } else {
    s = int32_t(w.bodies.size());
    w.bodies.emplace_back();
  }
  // The inverse mass stays 0 until integrate() reads the real mass at the next step.
  w.bodies[s] = {&b, &b.object(), 0, {}};
  b.world_ = this;
  b.slot_ = s;
  // Volumes below may have followed a body higher up, or none; this one may now be nearer.
  w.rebind_subtree(b.object());
}

void PhysicsWorld::remove_body(Body& b) {
  Impl& w = *impl_;
  if (b.world_ != this || b.slot_ < 0) return;
  w.bodies[b.slot_] = {};
  w.free_bodies.push_back(b.slot_);
  b.world_ = nullptr;
  b.slot_ = -1;
  // Only sets flags. The volumes' stored body slots are looked up again in the next step's
  // refresh, before the pair search reads them.
  w.rebind_subtree(b.object());
}

void PhysicsWorld::add_volume(Volume& v) {
  Impl& w = *impl_;
  if (v.world_) return;
  // The id is given once and kept when the volume is disabled and enabled again. Pair keys,
  // relaxation order and query ties rest on it, because slots are reused and say nothing about
  // identity.
  if (!v.id_) v.id_ = w.next_id++;
  uint32_t s;
  if (!w.free_vols.empty()) {
    s = uint32_t(w.free_vols.back());
    w.free_vols.pop_back();
  } else {
    s = uint32_t(w.vols.size());
    w.vols.emplace_back();
    w.hot.emplace_back();
  }
  VolSlot& vs = w.vols[s];
  vs = {};
  vs.vol = &v;
  vs.obj = &v.object();
  // Serials start at 1 and are not reused, while an empty slot holds 0. Comparing serials
  // therefore tells whether a remembered slot still holds the same registration.
  vs.serial = w.next_serial++;
  vs.id = v.id_;
  w.hot[s] = {};
  v.world_ = this;
  v.slot_ = int32_t(s);
  ++w.live_vols;
  // Ready for queries at once: body-less volumes join the static grid, the
  // others wait in the pending list for the next step.
  w.refresh_volume(s);
  // set_grid() stores nothing for a normal moving volume, so without this list queries would miss
  // it until the grid is rebuilt. Large ones are already in big_moving. The list is emptied by the
  // next step.
  if (w.hot[s].body >= 0 && w.hot[s].grid == Grid::Moving) w.pending.push_back(s);
}

void PhysicsWorld::remove_volume(Volume& v) {
  Impl& w = *impl_;
  if (v.world_ != this || v.slot_ < 0) return;
  uint32_t s = uint32_t(v.slot_);
  // Must come before the slot is cleared, since removal from the static grid reads the cells
  // stored in it.
  w.set_grid(s, Grid::None);
  w.vols[s] = {};  // serial 0: the pairs of this registration are dropped silently
  w.hot[s] = {};
  w.free_vols.push_back(int32_t(s));
  v.world_ = nullptr;
  v.slot_ = -1;
  --w.live_vols;
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Impl::rebind_subtree(const Object& o) {
  const TypeInfo& vt = Volume::static_type();
  for (Component* c : o.components())
    if (c && c->type().is_a(vt)) {
      auto* v = static_cast<Volume*>(c);
      // Volumes that have a nearer body of their own are flagged as well; their lookup simply
      // finds the same body again.
      if (v->world_ == self && v->slot_ >= 0) vols[v->slot_].resolve = true;
    }
  for (const Ref<Object>& child : o.children())
    if (const Object* ch = child.get()) rebind_subtree(*ch);
}

void PhysicsWorld::Impl::bind_body(uint32_t s) {
  VolSlot& vs = vols[s];
  vs.resolve = false;
  vs.chain_len = 0;
  vs.chain_known = true;
  const TypeInfo& bt = Body::static_type();
  int depth = 0;
  for (const Object* o = vs.obj; o; o = o->parent(), ++depth) {
    if (depth > 0) {
      if (depth <= VolSlot::kChain) vs.chain[depth - 1] = o->handle();
      else vs.chain_known = false;
      vs.chain_len = uint8_t(std::min(depth, VolSlot::kChain));
    }
    for (Component* c : o->components())
      if (c && c->type().is_a(bt)) {
        auto* b = static_cast<Body*>(c);
        if (b->world_ == self && b->slot_ >= 0) {
          hot[s].body = b->slot_;
          return;
        }
      }
  }
  hot[s].body = -1;
}

bool PhysicsWorld::Impl::same_chain(uint32_t s) const {
  const VolSlot& vs = vols[s];
  if (!vs.chain_known) return false;
  const Object* o = vs.obj;
  for (int k = 0; k < vs.chain_len; ++k) {
    o = o->parent();
    if (!o || o->handle() != vs.chain[k]) return false;
  }
  // Up to the body's object the chain decides; without a body it must still end at the root.
  return hot[s].body >= 0 || !o->parent();
}

void PhysicsWorld::Impl::refresh_volume(uint32_t s) {
  VolSlot& vs = vols[s];
  Hot& h = hot[s];
  const Volume& v = *vs.vol;
  Object& o = *vs.obj;
  h.layer = uint8_t(o.layer());
  h.trigger = v.trigger;
  uint64_t tv = o.transform_version();
  bool moved = tv != vs.tver;
  // The owning body changes only when a body comes or goes on the volume's object
  // or above it (rebind_subtree raises `resolve`), or when the ancestors it was
  // found through change; a new parent moves the object too, so only moved
  // volumes compare their ancestors, and those with a body of their own never do.
  if (vs.resolve || (moved && !same_chain(s))) bind_body(s);
  ShapeParams p{v.shape, v.center, v.radius, v.size, v.height};
  bool changed = moved || !(p == vs.params);
  if (changed) {
    vs.params = p;
    vs.tver = tv;
    float angle = o.angle();
    if (!(angle == vs.angle)) {  // most volumes fly or stand without turning
      vs.angle = angle;
      vs.rot = rotation(angle);
    }
    h.valid = build_geo(vs.geo, h.box, v, o.position(), vs.rot, o.world_scale());
    if (h.valid) h.cells = cells_of(h.box);
  }
  if (h.valid) {
    world_box.lo = {std::min(world_box.lo.x, h.box.lo.x), std::min(world_box.lo.y, h.box.lo.y)};
    world_box.hi = {std::max(world_box.hi.x, h.box.hi.x), std::max(world_box.hi.y, h.box.hi.y)};
  }
  Grid want = Grid::None;
  if (h.valid) {
    int64_t n = h.cells.count();
    if (h.body >= 0) want = n > kBigMoving ? Grid::BigMoving : Grid::Moving;
    else want = n > kBigStatic ? Grid::BigStatic : Grid::Static;
  }
  // A static volume is filed under its cells and its layer: either changing re-files it.
  if (want != h.grid || (want == Grid::Static && (changed || h.layer != vs.grid_layer))) set_grid(s, want);
}

void PhysicsWorld::Impl::integrate(float dt) {
  for (BodySlot& b : bodies) {
    if (!b.body) continue;
    Body& body = *b.body;
    b.delta = {};
    // Mass 4 gives 0.25, and a mass of zero or less counts as 1. Kinematic bodies get 0, which
    // separate() reads as immovable.
    b.inv_mass = body.kinematic ? 0 : 1 / (body.mass > 0 ? body.mass : 1);
    if (body.kinematic) continue;  // moved only by the game
    Vec2 v = body.velocity;
    if (v.x == 0 && v.y == 0) continue;
    Vec3 p = b.obj->position();
    // The move uses the velocity from before drag. With drag 2 and dt 0.02 the velocity then keeps
    // 0.96 of itself; a product above 1 stops the body.
    b.obj->set_position(Vec3{p.x + v.x * dt, p.y + v.y * dt, p.z});
    // Linear drag: the velocity keeps (1 − drag·dt) of itself each step, never reversing.
    body.velocity = v * std::max(0.0f, 1 - body.drag * dt);
  }
}

void PhysicsWorld::Impl::separate() {
  if (solid.empty()) return;
  // Relax in pair order, so the outcome does not depend on how the grid met the pairs.
  auto key = [&](const Candidate& c) {
    // Built from ids, lower one first: ids 7 and 3 give 3 in the upper half and 7 in the lower,
    // whichever side of the pair they came from.
    uint32_t a = vols[c.a].id, b = vols[c.b].id;
    return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
  };
  std::sort(solid.begin(), solid.end(), [&](const Candidate& x, const Candidate& y) { return key(x) < key(y); });
  bool pushed = false;
  // Pushing one pair apart can press a body into another, so the whole list is run several times.
  // Geometry stays put meanwhile; only the bodies' deltas build up, and contact() gets them as
  // offsets.
  for (int iter = 0; iter < kSeparationIterations; ++iter) {
    for (const Candidate& c : solid) {
      int32_t ia = hot[c.a].body, ib = hot[c.b].body;
      BodySlot* ba = ia >= 0 ? &bodies[ia] : nullptr;
      BodySlot* bb = ib >= 0 ? &bodies[ib] : nullptr;
      float ma = ba ? ba->inv_mass : 0, mb = bb ? bb->inv_mass : 0;
      if (ma + mb <= 0) continue;
      Vec2 n;
      float depth;
      if (!contact(vols[c.a].geo, ba ? ba->delta : Vec2{}, vols[c.b].geo, bb ? bb->delta : Vec2{}, n, depth))
        continue;
      // Kinematic and body-less sides have no inverse mass: the dynamic side takes it all.
      float wa = ma / (ma + mb), wb = mb / (ma + mb);
      // Shares follow inverse mass. Masses 1 and 3 give wa = 0.75 and wb = 0.25, so a depth of 0.4
      // moves a back by 0.3 and b forward by 0.1.
      if (ma > 0) ba->delta -= n * (depth * wa);
      if (mb > 0) bb->delta += n * (depth * wb);
      pushed = true;
      // Drop the approaching part of the relative velocity (a fully inelastic contact).
      Vec2 va = ma > 0 ? ba->body->velocity : Vec2{};
      Vec2 vb = mb > 0 ? bb->body->velocity : Vec2{};
      float vn = dot(vb - va, n);
      if (vn < 0) {
        // Equal masses of 1 with a moving at 2 towards a resting b give vn = -2 and j = 1, so both
        // leave at speed 1. Motion along the surface is kept.
        float j = -vn / (ma + mb);
        if (ma > 0) ba->body->velocity -= n * (j * ma);
        if (mb > 0) bb->body->velocity += n * (j * mb);
      }
    }
  }
  if (!pushed) return;
  for (BodySlot& b : bodies)
    if (b.body && (b.delta.x != 0 || b.delta.y != 0)) {
      // The total push is written once per body after all passes, which keeps z as it was.
      Vec3 p = b.obj->position();
      b.obj->set_position(Vec3{p.x + b.delta.x, p.y + b.delta.y, p.z});
    }
  // Volumes follow their bodies, so trigger tests and queries see the pushed places.
  for (uint32_t s = 0; s < hot.size(); ++s) {
    Hot& h = hot[s];
    if (!h.valid || h.body < 0) continue;
    Vec2 d = bodies[h.body].delta;
    if (d.x == 0 && d.y == 0) continue;
    translate(vols[s].geo, h.box, d);
    CellRange cells = cells_of(h.box);
    if (cells.x0 != h.cells.x0 || cells.y0 != h.cells.y0 || cells.x1 != h.cells.x1 || cells.y1 != h.cells.y1) {
      h.cells = cells;
      // The grid was built before the push and lists this volume under its old cells. gather()
      // rebuilds it when a query next needs it, so a step without queries costs nothing extra.
      if (h.grid == Grid::Moving) moving_stale = true;
    }
    // The geometry already includes the push, so recording the new version keeps the next refresh
    // from rebuilding it for that alone.
    vols[s].tver = vols[s].obj->transform_version();
  }
}

void PhysicsWorld::Impl::track_triggers() {
  auto wants_stay = [](const Object& o) {
    for (Component* c : o.components())
      if (c && c->enabled() && (c->type().callbacks & kCbTriggerStay)) return true;
    return false;
  };
  for (Candidate c : trig) {
    if (!overlap(vols[c.a].geo, {}, vols[c.b].geo, {})) continue;
    uint32_t sa = c.a, sb = c.b;
    if (vols[sa].id > vols[sb].id) std::swap(sa, sb);
    uint64_t key = (uint64_t(vols[sa].id) << 32) | vols[sb].id;
    TriggerEvent ev{key, sa, sb, vols[sa].serial, vols[sb].serial};
    bool fresh;
    PairRec& r = pairs.get(key, fresh);
    if (!fresh && r.slot_a == sa && r.slot_b == sb && r.serial_a == ev.serial_a && r.serial_b == ev.serial_b) {
      if (r.stamp == step_no) continue;
      r.stamp = step_no;
      if (wants_stay(*vols[sa].obj) || wants_stay(*vols[sb].obj)) stays.push_back(ev);
    } else {
      // New, or left over from an earlier registration of either volume: a fresh contact.
      r = {sa, sb, ev.serial_a, ev.serial_b, step_no};
      enters.push_back(ev);
    }
  }
  pairs.for_each([&](uint64_t key, PairRec& r) {
    if (r.stamp == step_no) return;
    // Only pairs whose volumes are both still registered as they were end with an exit.
    if (vols[r.slot_a].serial == r.serial_a && vols[r.slot_b].serial == r.serial_b)
      exits.push_back({key, r.slot_a, r.slot_b, r.serial_a, r.serial_b});
    pair_erase.push_back(key);
  });
  for (uint64_t k : pair_erase) pairs.erase(k);
  pair_erase.clear();
  // A blast among thousands of bullets can leave the table at millions of slots,
  // which every step walks and the process keeps.
  pairs.shrink_if_sparse();
}

void PhysicsWorld::step(float dt) {
  Impl& w = *impl_;
  ++w.step_no;
  // Events wait here until dispatch_events(). Any not sent by the next step are dropped, though
  // the pair table keeps its own record of who overlaps.
  w.enters.clear();
  w.stays.clear();
  w.exits.clear();
  // 1 Move dynamic bodies by their velocity.
  w.integrate(dt);
  // 2 Read every volume's world shape; re-file those that changed.
  w.pending.clear();
  // Low above high means empty, so the first valid volume sets all four sides.
  w.world_box = {{kInf, kInf}, {-kInf, -kInf}};
  for (uint32_t s = 0; s < w.vols.size(); ++s)
    if (w.vols[s].vol) w.refresh_volume(s);
  // 3 Candidate pairs from the grids.
  w.build_moving_grid();
  // Reads the item list that build_moving_grid() has just filled, so the two must stay in this
  // order.
  w.find_pairs();
  // 4 Push solids apart, then 5 see which trigger pairs overlap now.
  w.separate();
  w.track_triggers();
}

// ---------------------------------------------------------------- events

void PhysicsWorld::Impl::dispatch(std::vector<TriggerEvent>& list, Engine::TriggerKind kind) {
  Engine* e = Engine::current();
  if (!e || list.empty()) {
    list.clear();
    return;
  }
  // Sorting by id pair makes the call order independent of hash table layout.
  std::sort(list.begin(), list.end(), [](const TriggerEvent& a, const TriggerEvent& b) { return a.key < b.key; });
  // A handler may disable or destroy volumes, or register new ones (slots may
  // move): look everything up again before each call.
  auto live = [&](const TriggerEvent& ev) {
    return vols[ev.slot_a].serial == ev.serial_a && vols[ev.slot_b].serial == ev.serial_b;
  };
  for (const TriggerEvent& ev : list) {
    if (!live(ev)) continue;
    e->dispatch_trigger(*vols[ev.slot_a].obj, kind, *vols[ev.slot_a].vol, *vols[ev.slot_b].vol);
    // The first object's handler may have removed either volume, so the second call needs its own
    // check.
    if (!live(ev)) continue;
    e->dispatch_trigger(*vols[ev.slot_b].obj, kind, *vols[ev.slot_b].vol, *vols[ev.slot_a].vol);
  }
  list.clear();
}

void PhysicsWorld::dispatch_events() {
  Impl& w = *impl_;
  w.dispatch(w.enters, Engine::TriggerKind::Enter);
  w.dispatch(w.stays, Engine::TriggerKind::Stay);
  w.dispatch(w.exits, Engine::TriggerKind::Exit);
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::raycast(Vec2 origin, Vec2 dir, float max_distance, uint32_t mask, RayHit& hit) {
  Impl& w = *impl_;
  hit = {};
  Vec2 d = dir.normalized();
  if (d.sq_length() == 0 || !(max_distance > 0) || !std::isfinite(origin.x) || !std::isfinite(origin.y))
    return false;
  // A ray reaches no further than the farthest corner of everything there is.
  float reach = 0;
  if (w.world_box.lo.x <= w.world_box.hi.x)
    for (Vec2 corner : {w.world_box.lo, w.world_box.hi, Vec2{w.world_box.lo.x, w.world_box.hi.y},
                        Vec2{w.world_box.hi.x, w.world_box.lo.y}})
      reach = std::max(reach, distance(origin, corner));
  float len = std::min(max_distance, reach + 1);
  Vec2 end = origin + d * len;
  Aabb box{{std::min(origin.x, end.x), std::min(origin.y, end.y)}, {std::max(origin.x, end.x), std::max(origin.y, end.y)}};
  w.gather(box, w.found, mask);
  float best = 2;
  uint32_t best_slot = 0;
  for (uint32_t s : w.found) {
    if (!(mask & (1u << w.hot[s].layer))) continue;
    float f;
    if (!ray(w.vols[s].geo, origin, end, f)) continue;
    if (f < best || (f == best && w.vols[s].id < w.vols[best_slot].id)) {
      best = f;
      best_slot = s;
    }
  }
  if (best > 1) return false;
  hit.volume = w.vols[best_slot].vol;
  hit.distance = best * len;
  hit.point = origin + d * hit.distance;
  return true;
}

Volume* PhysicsWorld::pick_point(Vec2 p, uint32_t mask) {
  Impl& w = *impl_;
  w.gather({p, p}, w.found, mask);
  Volume* best = nullptr;
  float best_z = 0;
  uint32_t best_id = 0;
  for (uint32_t s : w.found) {
    const VolSlot& vs = w.vols[s];
    if (!(mask & (1u << w.hot[s].layer)) || !contains(vs.geo, p)) continue;
    if (!best || vs.geo.zmin < best_z || (vs.geo.zmin == best_z && vs.id < best_id)) {
      best = vs.vol;
      best_z = vs.geo.zmin;
      best_id = vs.id;
    }
  }
  return best;
}

size_t PhysicsWorld::overlap_circle(Vec2 center, float radius, std::vector<Volume*>& out, uint32_t mask) {
  Impl& w = *impl_;
  out.clear();
  float r = std::fabs(radius);
  w.gather({center - Vec2{r, r}, center + Vec2{r, r}}, w.found, mask);
  auto& found = w.found;
  size_t n = 0;
  for (uint32_t s : found)
    if ((mask & (1u << w.hot[s].layer)) && phys::overlap_circle(w.vols[s].geo, center, r)) found[n++] = s;
  found.resize(n);
  std::sort(found.begin(), found.end(), [&](uint32_t a, uint32_t b) { return w.vols[a].id < w.vols[b].id; });
  for (uint32_t s : found) out.push_back(w.vols[s].vol);
  return out.size();
}

}  // namespace eng
