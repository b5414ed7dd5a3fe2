// Inside the physics layer: per-volume world geometry, the broadphase grids,
// the pair table and the world's state. Only the physics .cpp files include
// this; Box2D stays behind physics_geometry.cpp.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/physics.h"

namespace eng {
namespace phys {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Aabb {
  Vec2 lo, hi;
  bool overlaps(const Aabb& o) const { return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y; }
};

/// A volume's shape in world space: a core (1 point, a segment or a
/// rectangle's 4 corners) grown by a radius.
struct Geo {
  Shape shape = Shape::Circle;
  uint8_t count = 1;  // core vertices
  Vec2 c;             // centre
  Vec2 rot{1, 0};     // cos, sin of the world angle
  float hx = 0, hy = 0;  // box: half extents; capsule: hy = half the core segment
  float r = 0;           // circle and capsule radius; 0 for boxes
  Vec2 v[4];
  float zmin = 0;
};

/// (cos, sin) of a world angle in degrees.
Vec2 rotation(float angle_deg);
/// Builds the world shape of a volume on an object at (pos, rotation(angle), world scale).
/// Returns false when the result is not finite (such a volume touches nothing).
bool build_geo(Geo& g, Aabb& box, const Volume& v, Vec3 pos, Vec2 rot, Vec3 scale);
void translate(Geo& g, Aabb& box, Vec2 d);
/// Shapes overlap (each displaced by its offset).
bool overlap(const Geo& a, Vec2 off_a, const Geo& b, Vec2 off_b);
/// Penetration of two shapes: normal from a to b and depth > 0, or false when apart.
bool contact(const Geo& a, Vec2 off_a, const Geo& b, Vec2 off_b, Vec2& normal, float& depth);
/// Segment p1→p2 against a shape: the hit's fraction along the segment.
bool ray(const Geo& g, Vec2 p1, Vec2 p2, float& fraction);
bool contains(const Geo& g, Vec2 p);
bool overlap_circle(const Geo& g, Vec2 c, float r);

/// Open-addressing hash map from 64-bit keys (linear probing, backward-shift erase).
template <class V>
class FlatMap {
 public:
  size_t size() const { return count_; }
  V* find(uint64_t k) {
    if (!count_) return nullptr;
    for (size_t i = hash(k) & mask_;; i = (i + 1) & mask_) {
      if (!used_[i]) return nullptr;
      if (keys_[i] == k) return &vals_[i];
    }
  }
  /// The entry for k; `fresh` tells whether it was just made (value-initialised).
  V& get(uint64_t k, bool& fresh) {
    if ((count_ + 1) * 2 > used_.size()) grow();
    size_t i = hash(k) & mask_;
    for (; used_[i]; i = (i + 1) & mask_)
      if (keys_[i] == k) {
        fresh = false;
        return vals_[i];
      }
    used_[i] = 1;
    keys_[i] = k;
    vals_[i] = V{};
    ++count_;
    fresh = true;
    return vals_[i];
  }
  void erase(uint64_t k) {
    if (!count_) return;
    size_t i = hash(k) & mask_;
    for (;; i = (i + 1) & mask_) {
      if (!used_[i]) return;
      if (keys_[i] == k) break;
    }
    for (size_t j = i;;) {
      j = (j + 1) & mask_;
      if (!used_[j]) break;
      size_t home = hash(keys_[j]) & mask_;
      // Move j back into the hole at i unless its home lies cyclically in (i, j].
      bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
      if (stays) continue;
      keys_[i] = keys_[j];
      vals_[i] = std::move(vals_[j]);
      i = j;
    }
    used_[i] = 0;
    --count_;
  }
  template <class F>
  void for_each(F&& f) {
    for (size_t i = 0; i < used_.size(); ++i)
      if (used_[i]) f(keys_[i], vals_[i]);
  }
  void clear() {
    std::fill(used_.begin(), used_.end(), 0);
    count_ = 0;
  }

 private:
  static size_t hash(uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return size_t(k);
  }
  void grow() { rehash(used_.empty() ? 64 : used_.size() * 2); }
  void rehash(size_t n) {
    std::vector<uint64_t> keys = std::move(keys_);
    std::vector<V> vals = std::move(vals_);
    std::vector<uint8_t> used = std::move(used_);
    keys_.assign(n, 0);
    vals_.assign(n, V{});
    used_.assign(n, 0);
    mask_ = n - 1;
    count_ = 0;
    for (size_t i = 0; i < used.size(); ++i)
      if (used[i]) {
        bool fresh;
        get(keys[i], fresh) = std::move(vals[i]);
      }
  }

 public:
  /// Gives back the room of a crowd that has gone: a table at under an eighth of
  /// its size is made again at four times its entries (never under 64 slots).
  void shrink_if_sparse() {
    if (used_.size() <= 4096 || count_ * 8 >= used_.size()) return;
    size_t n = 64;
    while (n < count_ * 4) n *= 2;
    rehash(n);
  }

 private:
  std::vector<uint64_t> keys_;
  std::vector<V> vals_;
  std::vector<uint8_t> used_;
  size_t count_ = 0, mask_ = 0;
};

struct CellRange {
  int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  int64_t count() const { return x1 < x0 || y1 < y0 ? 0 : int64_t(x1 - x0 + 1) * (y1 - y0 + 1); }
};

inline uint64_t cell_key(int32_t x, int32_t y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }

/// Which layers a bit mask holds, lowest first.
template <class F>
void for_each_layer(uint32_t mask, F&& f) {
  while (mask) {
    f(uint8_t(__builtin_ctz(mask)));
    mask &= mask - 1;
  }
}

/// A volume filed in the moving grid this step.
struct MovingItem {
  uint32_t slot;
  uint8_t layer;
  CellRange cells;
  Aabb box;
};

/// Grid of the volumes under bodies, rebuilt every step: entries bucketed by
/// a hash of their (layer, cell) (a counting sort, so no per-cell allocation).
/// A cell keeps its layers apart, so a look-up for one layer never walks the
/// volumes of another: a crowd of projectiles on a layer that ignores itself
/// costs nothing to the pair search until something that can meet them is near.
class MovingGrid {
 public:
  /// A volume in one of its cells, with copies of its first cell and of its box as
  /// the grid was built (the pair search skips it without reading the volume;
  /// queries read the volume's own box, which separation may have moved since).
  struct Entry {
    uint32_t slot;
    int32_t x, y;
    uint32_t layer;
    int32_t x0, y0;
    Aabb box;
  };
  void build(const std::vector<MovingItem>& items);
  template <class F>
  void for_each_in_cell(int32_t x, int32_t y, uint32_t layer, F&& f) const {
    if (entries_.empty()) return;
    uint32_t h = bucket(x, y, layer);
    for (uint32_t i = start_[h], e = start_[h + 1]; i < e; ++i)
      if (entries_[i].x == x && entries_[i].y == y && entries_[i].layer == layer) f(entries_[i]);
  }
  /// Layers with at least one volume in the grid.
  uint32_t layers() const { return layers_; }
  /// Volumes filed on a layer.
  uint32_t count(uint32_t layer) const { return count_[layer]; }
  void clear() {
    entries_.clear();
    layers_ = 0;
    std::fill(std::begin(count_), std::end(count_), 0u);
  }

 private:
  uint32_t bucket(int32_t x, int32_t y, uint32_t layer) const {
    uint32_t h = uint32_t(x) * 0x9E3779B1u ^ (uint32_t(y) + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= (layer + 1) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h & mask_;
  }
  std::vector<uint32_t> start_;
  std::vector<Entry> entries_;
  uint32_t mask_ = 0;
  uint32_t layers_ = 0;
  uint32_t count_[32] = {};
};

/// Grid of the volumes without a body, one cell index per layer: an entry
/// changes only when its volume moves or changes layer.
class StaticGrid {
 public:
  void insert(uint32_t slot, uint32_t layer, const CellRange& r);
  void remove(uint32_t slot, uint32_t layer, const CellRange& r);
  template <class F>
  void for_each_in_cell(int32_t x, int32_t y, uint32_t layer, F&& f) {
    if (uint32_t* i = index_[layer].find(cell_key(x, y)))
      for (uint32_t s : cells_[*i]) f(s);
  }
  /// Layers with at least one volume filed.
  uint32_t layers() const { return layers_; }

 private:
  FlatMap<uint32_t> index_[32];  // per layer: cell → cells_ index
  std::vector<std::vector<uint32_t>> cells_;
  uint32_t count_[32] = {};  // volumes filed per layer
  uint32_t layers_ = 0;
};

/// The shape fields a static volume is re-inserted for when they change.
struct ShapeParams {
  Shape shape = Shape::Circle;
  Vec3 center;
  float radius = 0;
  Vec3 size;
  float height = 0;
  bool operator==(const ShapeParams&) const = default;
};

struct BodySlot {
  Body* body = nullptr;  // null: free
  Object* obj = nullptr;
  float inv_mass = 0;    // 0 for kinematic bodies
  Vec2 delta;            // separation push of this step
};

enum class Grid : uint8_t { None, Moving, Static, BigMoving, BigStatic };

/// Hot per-volume data read by the pair search.
struct Hot {
  Aabb box;
  CellRange cells;
  int32_t body = -1;  // body slot, -1: no body
  uint8_t layer = 0;
  bool trigger = false;
  bool valid = false;  // registered with finite geometry
  Grid grid = Grid::None;
};

struct VolSlot {
  static constexpr int kChain = 4;  // ancestors remembered for the owning body
  Volume* vol = nullptr;  // null: free
  Object* obj = nullptr;
  Handle handle;
  uint64_t serial = 0;  // changes with every registration
  uint32_t id = 0;
  uint64_t tver = ~0ull;       // object transform version the geometry was built from
  bool resolve = true;          // look up the body again (a body came or went above it)
  // The ancestors the owning body was found through (up to the body's object, or
  // up to the root without a body): the body stays valid while they stay.
  uint8_t chain_len = 0;
  bool chain_known = false;  // false: too deep to remember, look up on every move
  Handle chain[kChain];
  float angle = std::numeric_limits<float>::quiet_NaN();  // world angle `rot` was made from
  Vec2 rot{1, 0};
  ShapeParams params;
  Geo geo;
  CellRange grid_cells;  // where it sits in the static grid
  uint8_t grid_layer = 0;  // and on which layer
  bool pending = false;  // enabled since the last step
};

struct PairRec {
  uint32_t slot_a = 0, slot_b = 0;  // a has the lower volume id
  uint64_t serial_a = 0, serial_b = 0;
  uint64_t stamp = 0;  // last step it overlapped
};

struct TriggerEvent {
  uint64_t key;
  uint32_t slot_a, slot_b;
  uint64_t serial_a, serial_b;
};

struct Candidate {
  uint32_t a, b;
};

}  // namespace phys

struct PhysicsWorld::Impl {
  PhysicsWorld* self = nullptr;
  uint32_t matrix[32];
  static constexpr int kSeparationIterations = 3;
  float cell = 4, inv_cell = 0.25f;
  static constexpr int64_t kBigMoving = 64;   // cells; larger moving volumes skip the grid
  static constexpr int64_t kBigStatic = 1024;
  static constexpr int64_t kMaxQueryCells = 256;

  std::vector<phys::BodySlot> bodies;
  std::vector<int32_t> free_bodies;

  std::vector<phys::VolSlot> vols;
  std::vector<phys::Hot> hot;
  std::vector<int32_t> free_vols;
  size_t live_vols = 0;
  uint32_t next_id = 1;
  uint64_t next_serial = 1;

  phys::MovingGrid moving;
  phys::StaticGrid statics;
  bool moving_stale = false;  // separation moved volumes after the grid was built
  phys::Aabb world_box{{phys::kInf, phys::kInf}, {-phys::kInf, -phys::kInf}};  // bounds of every volume (empty while lo > hi)
  std::vector<uint32_t> big_moving, big_static, pending;
  std::vector<phys::MovingItem> moving_items;
  // Per layer, the layers the pair search looks up in the moving and the static grid.
  uint32_t probe_moving[32] = {}, probe_static[32] = {};

  std::vector<phys::Candidate> solid, trig;
  phys::FlatMap<phys::PairRec> pairs;
  std::vector<uint64_t> pair_erase;
  uint64_t step_no = 0;
  std::vector<phys::TriggerEvent> enters, stays, exits;

  std::vector<uint32_t> mark;  // per slot: last query that saw it
  uint32_t mark_no = 0;
  std::vector<uint32_t> found;

  Impl();
  bool collide(int la, int lb) const { return (matrix[la] >> lb) & 1u; }
  phys::CellRange cells_of(const phys::Aabb& b) const;
  /// Sets a volume's body slot (the registered body it belongs to, or -1) and
  /// remembers the ancestors it was found through.
  void bind_body(uint32_t s);
  /// Whether those ancestors are still the volume's (then its body is unchanged).
  bool same_chain(uint32_t s) const;
  /// Makes the volumes under an object look up their body again at the next step.
  void rebind_subtree(const Object& o);
  /// Re-reads a volume's layer, trigger flag, body and (when changed) world shape.
  void refresh_volume(uint32_t s);
  void set_grid(uint32_t s, phys::Grid g);
  void integrate(float dt);
  void build_moving_grid();
  /// Chooses, per pair of layers that can collide, which side looks up the other.
  void plan_probes();
  void find_pairs();
  void consider(uint32_t a, uint32_t b);
  void separate();
  void track_triggers();
  /// Slots of volumes whose last-step box meets `box` (each once, any order). Volumes on
  /// layers outside `mask` may be left out (callers filter by layer anyway).
  void gather(const phys::Aabb& box, std::vector<uint32_t>& out, uint32_t mask = kAllLayers);
  void dispatch(std::vector<phys::TriggerEvent>& list, Engine::TriggerKind kind);
};

}  // namespace eng
