// Broadphase: a hashed uniform grid of the volumes under bodies, rebuilt
// every step, and a persistent grid of the body-less volumes, updated only
// when one moves. Pairs come from moving × moving and moving × static only.
#include <algorithm>
#include <cmath>

#include "engine/core/physics_internal.h"

namespace eng {
namespace phys {

void MovingGrid::build(const std::vector<std::pair<uint32_t, CellRange>>& items) {
  size_t n = 0;
  for (const auto& it : items) n += size_t(it.second.count());
  entries_.resize(n);
  if (n == 0) return;
  size_t buckets = 16;
  while (buckets < n * 2) buckets *= 2;
  mask_ = uint32_t(buckets - 1);
  start_.assign(buckets + 1, 0);
  // Counting sort by bucket: count, prefix sums, then place.
  for (const auto& [slot, r] : items)
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) ++start_[bucket(x, y) + 1];
  for (size_t i = 1; i <= buckets; ++i) start_[i] += start_[i - 1];
  for (const auto& [slot, r] : items)
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) {
        // start_[b] walks up to the next bucket's start while placing...
        uint32_t b = bucket(x, y);
        entries_[start_[b]++] = {slot, x, y};
      }
  // ...so each bucket's start is now the previous bucket's end.
  for (size_t i = buckets; i > 0; --i) start_[i] = start_[i - 1];
  start_[0] = 0;
}

void StaticGrid::insert(uint32_t slot, const CellRange& r) {
  for (int32_t y = r.y0; y <= r.y1; ++y)
    for (int32_t x = r.x0; x <= r.x1; ++x) {
      bool fresh;
      uint32_t& i = index_.get(cell_key(x, y), fresh);
      if (fresh) {
        i = uint32_t(cells_.size());
        cells_.emplace_back();
      }
      cells_[i].push_back(slot);
    }
}

void StaticGrid::remove(uint32_t slot, const CellRange& r) {
  for (int32_t y = r.y0; y <= r.y1; ++y)
    for (int32_t x = r.x0; x <= r.x1; ++x)
      if (uint32_t* i = index_.find(cell_key(x, y))) {
        auto& c = cells_[*i];
        auto it = std::find(c.begin(), c.end(), slot);
        if (it != c.end()) c.erase(it);  // keeps the order, so pair search stays deterministic
      }
}

}  // namespace phys

using namespace phys;

CellRange PhysicsWorld::Impl::cells_of(const Aabb& b) const {
  // Saturate far outside the play area instead of overflowing.
  auto cell = [&](float v) {
    float c = std::floor(v * inv_cell);
    return int32_t(std::clamp(c, -1e9f, 1e9f));
  };
  return {cell(b.lo.x), cell(b.lo.y), cell(b.hi.x), cell(b.hi.y)};
}

void PhysicsWorld::Impl::set_grid(uint32_t s, Grid g) {
  Hot& h = hot[s];
  auto drop = [](std::vector<uint32_t>& list, uint32_t s) {
    auto it = std::find(list.begin(), list.end(), s);
    if (it != list.end()) list.erase(it);
  };
  switch (h.grid) {
    case Grid::Static: statics.remove(s, vols[s].grid_cells); break;
    case Grid::BigStatic: drop(big_static, s); break;
    case Grid::BigMoving: drop(big_moving, s); break;
    case Grid::Moving:  // entries left in the moving grid are skipped once the slot is invalid
    case Grid::None: break;
  }
  h.grid = g;
  switch (g) {
    case Grid::Static:
      vols[s].grid_cells = h.cells;
      statics.insert(s, h.cells);
      break;
    case Grid::BigStatic: big_static.push_back(s); break;
    case Grid::BigMoving: big_moving.push_back(s); break;
    case Grid::Moving:  // joins at the next step; queries find it in the pending list until then
    case Grid::None: break;
  }
}

void PhysicsWorld::Impl::build_moving_grid() {
  moving_items.clear();
  for (uint32_t s = 0; s < hot.size(); ++s)
    if (hot[s].grid == Grid::Moving) moving_items.push_back({s, hot[s].cells});
  moving.build(moving_items);
  moving_stale = false;
}

void PhysicsWorld::Impl::consider(uint32_t a, uint32_t b) {
  const Hot& A = hot[a];
  const Hot& B = hot[b];
  if (!A.box.overlaps(B.box) || !A.valid || !B.valid) return;
  if (A.body == B.body) return;  // one body, or neither has one
  if (!collide(A.layer, B.layer)) return;
  if (A.trigger || B.trigger) {
    trig.push_back({a, b});
  } else {
    bool dyn_a = A.body >= 0 && bodies[A.body].inv_mass > 0;
    bool dyn_b = B.body >= 0 && bodies[B.body].inv_mass > 0;
    if (dyn_a || dyn_b) solid.push_back({a, b});
  }
}

void PhysicsWorld::Impl::find_pairs() {
  solid.clear();
  trig.clear();
  for (const auto& [i, r] : moving_items) {
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) {
        // A pair sharing several cells is taken only in the first cell of the
        // overlap of their ranges.
        moving.for_each_in_cell(x, y, [&](uint32_t j) {
          if (j <= i) return;
          const CellRange& o = hot[j].cells;
          if (x == std::max(r.x0, o.x0) && y == std::max(r.y0, o.y0)) consider(i, j);
        });
        statics.for_each_in_cell(x, y, [&](uint32_t j) {
          const CellRange& o = hot[j].cells;
          if (x == std::max(r.x0, o.x0) && y == std::max(r.y0, o.y0)) consider(i, j);
        });
      }
    for (uint32_t j : big_static) consider(i, j);
  }
  // The few volumes too large for the grid meet everything directly.
  for (uint32_t b : big_moving)
    for (uint32_t j = 0; j < hot.size(); ++j) {
      if (j == b || !hot[j].valid) continue;
      if (hot[j].grid == Grid::BigMoving && j < b) continue;
      consider(b, j);
    }
}

void PhysicsWorld::Impl::gather(const Aabb& box, std::vector<uint32_t>& out) {
  out.clear();
  if (moving_stale) build_moving_grid();
  if (mark.size() < vols.size()) mark.resize(vols.size(), 0);
  if (++mark_no == 0) {
    std::fill(mark.begin(), mark.end(), 0);
    mark_no = 1;
  }
  auto take = [&](uint32_t s) {
    if (s >= vols.size() || mark[s] == mark_no) return;
    mark[s] = mark_no;
    if (hot[s].valid && hot[s].box.overlaps(box)) out.push_back(s);
  };
  CellRange r = cells_of(box);
  if (r.count() > kMaxQueryCells) {
    for (uint32_t s = 0; s < vols.size(); ++s) take(s);
    return;
  }
  for (int32_t y = r.y0; y <= r.y1; ++y)
    for (int32_t x = r.x0; x <= r.x1; ++x) {
      moving.for_each_in_cell(x, y, take);
      statics.for_each_in_cell(x, y, take);
    }
  for (uint32_t s : big_moving) take(s);
  for (uint32_t s : big_static) take(s);
  for (uint32_t s : pending) take(s);
}

}  // namespace eng
