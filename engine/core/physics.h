// Physics: rigid bodies (dynamic or kinematic), collision volumes (circle,
// box, capsule) with trigger and enabled flags, 32 layers with a contact
// matrix, trigger enter/stay/exit events, solid separation, and queries.
// Geometry tests come from Box2D's collision module (no Box2D world).
//
// Step order: integrate dynamic bodies (position += v·dt, then
// v *= max(0, 1 − drag·dt)), read every volume's world transform, find
// overlapping pairs on a hashed grid, push solid pairs apart, then track
// trigger pairs. Queries see volumes where the last step left them (a
// volume enabled since then: where it was when enabled).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Object;
class PhysicsWorld;

/// A rigid body on an object. Volumes on this object and on descendants
/// without a body of their own belong to it.
class Body : public Comp<Body> {
 public:
  Vec2 velocity;
  bool kinematic = false;  // kinematic bodies ignore velocity and are never pushed
  float drag = 0;          // linear drag per second
  float mass = 1;          // weighs solid pushes between dynamic bodies (<= 0 counts as 1)

  Body() = default;
  /// Copies the content; a copy is registered on its own when enabled.
  Body(const Body& o) : Comp<Body>(o), velocity(o.velocity), kinematic(o.kinematic), drag(o.drag), mass(o.mass) {}

  void add_velocity(Vec2 dv) { velocity += dv; }
  void on_enable() override;
  void on_disable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  int32_t slot_ = -1;
};

enum class Shape : uint8_t { Circle, Box, Capsule };

/// A collision volume, projected onto the play plane:
/// circle: radius × max |scale|; box: oriented rectangle of size × scale;
/// capsule: a stadium along local y, `height` end to end, radius × max(|scale x|, |scale z|).
/// Its depth along z (box: size.z × scale.z; circle and capsule: twice the radius)
/// only orders point picks.
class Volume : public Comp<Volume> {
 public:
  Shape shape = Shape::Circle;
  Vec3 center;                 // local
  float radius = 0.5f;         // circle and capsule
  Vec3 size{1, 1, 1};          // box
  float height = 2;            // capsule, along local y
  bool trigger = false;

  Volume() = default;
  /// Copies the content; the copy gets its own id when first enabled.
  Volume(const Volume& o)
      : Comp<Volume>(o), shape(o.shape), center(o.center), radius(o.radius), size(o.size), height(o.height),
        trigger(o.trigger) {}
  static Volume circle(float r, bool trig = false) { Volume v; v.shape = Shape::Circle; v.radius = r; v.trigger = trig; return v; }
  static Volume box(Vec2 s, bool trig = false) { Volume v; v.shape = Shape::Box; v.size = {s.x, s.y, 1}; v.trigger = trig; return v; }
  static Volume capsule(float h, float r, bool trig = false) { Volume v; v.shape = Shape::Capsule; v.height = h; v.radius = r; v.trigger = trig; return v; }

  void on_enable() override;
  void on_disable() override;
  /// Creation order (given when first enabled, kept across disable/enable), used to order
  /// query results and events; 0 before that.
  uint32_t id() const { return id_; }
  /// The body it belongs to: the nearest enabled Body on its object or an ancestor, if any.
  Body* body() const;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  uint32_t id_ = 0;
  int32_t slot_ = -1;
};

struct RayHit {
  Volume* volume = nullptr;
  Vec2 point;
  float distance = 0;
};

constexpr uint32_t kAllLayers = 0xffffffffu;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Whether volumes on layers a and b can touch (symmetric; all pairs by default).
  void set_layer_collision(int a, int b, bool collide);
  bool layers_collide(int a, int b) const;
  /// Layer excluded from queries with the default mask.
  static constexpr int kIgnoreQueriesLayer = 2;
  static constexpr uint32_t kDefaultQueryMask = kAllLayers & ~(1u << kIgnoreQueriesLayer);

  /// Edge of a broadphase grid cell in world units (4 by default).
  void set_cell_size(float s);
  float cell_size() const;

  /// One fixed step: integrate dynamic bodies, find overlaps, separate solids,
  /// and collect the trigger events of this step (events not dispatched are dropped).
  void step(float dt);
  /// Calls trigger enters, then stays (opt-in types), then exits found by the last step,
  /// each group in pair order (lower volume id first). Receivers are the components on each
  /// volume's own object. An event whose volume was disabled or destroyed meanwhile is skipped.
  void dispatch_events();

  /// Nearest volume hit by a ray in the plane (triggers included). A ray starting inside a
  /// volume does not hit that volume. Ties go to the lower volume id.
  bool raycast(Vec2 origin, Vec2 dir, float max_distance, uint32_t mask, RayHit& hit);
  /// The volume containing a point that is first along +z (smallest z extent, then id).
  Volume* pick_point(Vec2 p, uint32_t mask = kDefaultQueryMask);
  /// Clears `out`, then fills it with every enabled volume overlapping the circle (triggers
  /// included), ascending volume id. Returns out.size(). Reusing one vector avoids allocation.
  size_t overlap_circle(Vec2 center, float radius, std::vector<Volume*>& out, uint32_t mask = kAllLayers);

  size_t volume_count() const;
  /// Trigger pairs overlapping at the last step.
  size_t pair_count() const;

  // Registration, called by Body and Volume.
  void add_body(Body& b);
  void remove_body(Body& b);
  void add_volume(Volume& v);
  void remove_volume(Volume& v);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
