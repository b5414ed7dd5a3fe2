// Broadphase: a hashed uniform grid of the volumes under bodies, rebuilt
// every step, and a persistent grid of the body-less volumes, updated only
// when one moves. Pairs come from moving × moving and moving × static only.
//
// Both grids keep layers apart: a cell holds one list per layer, and a volume
// looks only into the lists of layers its own can collide with, so pairs the
// layer matrix rules out are never visited (thousands of projectiles on a
// layer that ignores itself, crowded around their turrets, cost the pair search
// nothing among themselves). Of two different layers that can collide, the one
// with fewer moving volumes looks up the other, and each pair is met once.
#include <algorithm>
#include <cmath>

#include "engine/core/physics_internal.h"

namespace eng {
namespace phys {

void MovingGrid::build(const std::vector<MovingItem>& items) {
  size_t n = 0;
  layers_ = 0;
  std::fill(std::begin(count_), std::end(count_), 0u);
  for (const auto& it : items) {
    n += size_t(it.cells.count());
    layers_ |= 1u << it.layer;
    ++count_[it.layer];
  }
  entries_.resize(n);
  if (n == 0) return;
  size_t buckets = 16;
  while (buckets < n * 2) buckets *= 2;
  mask_ = uint32_t(buckets - 1);
  start_.assign(buckets + 1, 0);
  // Counting sort by bucket: count, prefix sums, then place.
  for (const auto& [slot, layer, r, box] : items)
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) ++start_[bucket(x, y, layer) + 1];
  for (size_t i = 1; i <= buckets; ++i) start_[i] += start_[i - 1];
  for (const auto& [slot, layer, r, box] : items)
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) {
        // start_[b] walks up to the next bucket's start while placing...
        uint32_t b = bucket(x, y, layer);
        entries_[start_[b]++] = {slot, x, y, layer, r.x0, r.y0, box};
      }
  // ...so each bucket's start is now the previous bucket's end.
  for (size_t i = buckets; i > 0; --i) start_[i] = start_[i - 1];
  start_[0] = 0;
}

void StaticGrid::insert(uint32_t slot, uint32_t layer, const CellRange& r) {
  for (int32_t y = r.y0; y <= r.y1; ++y)
    for (int32_t x = r.x0; x <= r.x1; ++x) {
      bool fresh;
      uint32_t& i = index_[layer].get(cell_key(x, y), fresh);
      if (fresh) {
        i = uint32_t(cells_.size());
        cells_.emplace_back();
      }
      cells_[i].push_back(slot);
    }
  if (count_[layer]++ == 0) layers_ |= 1u << layer;
}

void StaticGrid::remove(uint32_t slot, uint32_t layer, const CellRange& r) {
  for (int32_t y = r.y0; y <= r.y1; ++y)
    for (int32_t x = r.x0; x <= r.x1; ++x)
      if (uint32_t* i = index_[layer].find(cell_key(x, y))) {
        auto& c = cells_[*i];
        auto it = std::find(c.begin(), c.end(), slot);
        if (it != c.end()) c.erase(it);  // keeps the order, so pair search stays deterministic
      }
  if (count_[layer] > 0 && --count_[layer] == 0) layers_ &= ~(1u << layer);
}

}  // namespace phys

using namespace phys;

CellRange PhysicsWorld::Impl::cells_of(const Aabb& b) const {
  // Saturate far outside the play area instead of overflowing.
  auto cell = [&](float v) {
    float c = v * inv_cell;
    c = c >= -1e9f ? (c <= 1e9f ? c : 1e9f) : -1e9f;  // a shape without a number sits at the far edge
    int32_t i = int32_t(c);
    return i - int32_t(c < float(i));  // floor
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
    case Grid::Static: statics.remove(s, vols[s].grid_layer, vols[s].grid_cells); break;
    case Grid::BigStatic: drop(big_static, s); break;
    case Grid::BigMoving: drop(big_moving, s); break;
    case Grid::Moving:  // entries left in the moving grid are skipped once the slot is invalid
    case Grid::None: break;
  }
  h.grid = g;
  switch (g) {
    case Grid::Static:
      vols[s].grid_cells = h.cells;
      vols[s].grid_layer = h.layer;
      statics.insert(s, h.layer, h.cells);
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
    if (hot[s].grid == Grid::Moving) moving_items.push_back({s, hot[s].layer, hot[s].cells, hot[s].box});
  moving.build(moving_items);
  moving_stale = false;
}

void PhysicsWorld::Impl::plan_probes() {
  const uint32_t present = moving.layers(), fixed = statics.layers();
  for (uint32_t la = 0; la < 32; ++la) {
    probe_moving[la] = probe_static[la] = 0;
    if (!(present & (1u << la))) continue;
    probe_static[la] = matrix[la] & fixed;
    for_each_layer(matrix[la] & present, [&](uint32_t lb) {
      uint32_t na = moving.count(la), nb = moving.count(lb);
      if (lb == la || na < nb || (na == nb && la < lb)) probe_moving[la] |= 1u << lb;
    });
  }
}

void PhysicsWorld::Impl::consider(uint32_t a, uint32_t b) {
  const Hot& A = hot[a];
  const Hot& B = hot[b];
  // The layer matrix and the bodies decide before any geometry is looked at.
  if (!collide(A.layer, B.layer)) return;
  if (A.body == B.body) return;  // one body, or neither has one
  if (!A.valid || !B.valid || !A.box.overlaps(B.box)) return;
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
  plan_probes();
  for (const auto& [i, la, r, box] : moving_items) {
    const uint32_t pm = probe_moving[la], ps = probe_static[la];
    if (pm | ps)
      for (int32_t y = r.y0; y <= r.y1; ++y)
        for (int32_t x = r.x0; x <= r.x1; ++x) {
          // A pair sharing several cells is taken only in the first cell of the
          // overlap of their ranges.
          for_each_layer(pm, [&](uint32_t lb) {
            moving.for_each_in_cell(x, y, lb, [&](const MovingGrid::Entry& o) {
              const uint32_t j = o.slot;
              if (lb == la && j <= i) return;
              if (x != std::max(r.x0, o.x0) || y != std::max(r.y0, o.y0) || !box.overlaps(o.box)) return;
              // Lower slot first, whichever side looked the other up.
              if (i < j) consider(i, j);
              else consider(j, i);
            });
          });
          for_each_layer(ps, [&](uint32_t lb) {
            statics.for_each_in_cell(x, y, lb, [&](uint32_t j) {
              const CellRange& o = hot[j].cells;
              if (x == std::max(r.x0, o.x0) && y == std::max(r.y0, o.y0)) consider(i, j);
            });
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

void PhysicsWorld::Impl::gather(const Aabb& box, std::vector<uint32_t>& out, uint32_t mask) {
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
  const uint32_t lm = mask & moving.layers(), ls = mask & statics.layers();
  for (int32_t y = r.y0; y <= r.y1; ++y)
    for (int32_t x = r.x0; x <= r.x1; ++x) {
      for_each_layer(lm, [&](uint32_t l) {
        moving.for_each_in_cell(x, y, l, [&](const MovingGrid::Entry& o) { take(o.slot); });
      });
      for_each_layer(ls, [&](uint32_t l) { statics.for_each_in_cell(x, y, l, take); });
    }
  for (uint32_t s : big_moving) take(s);
  for (uint32_t s : big_static) take(s);
  for (uint32_t s : pending) take(s);
}

}  // namespace eng
