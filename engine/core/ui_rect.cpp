/*
 * Keeps each widget's transform and its anchored position in agreement, and stacks children in
 * columns, rows or grids. The link between the two is the anchor reference point: local position
 * equals reference point plus anchored position. sync() compares the current local position with
 * the one it last wrote; a difference means the object was moved, so the anchored position is
 * recomputed, otherwise the local position follows the anchors. UiLayout builds on this: fit()
 * changes just `size`, which takes effect at the next sync(), and arrange() writes the children's
 * local positions directly.
 */
#include "engine/core/ui_rect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/ui_canvas.h"

namespace eng {

namespace {
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

struct Anchoring {
  Vec2 size;  // of the rectangle
  Vec2 ref;   // anchor reference point, in the parent frame
};

// In a 400x300 parent with a centred pivot the frame runs from (-200, -150) to (200, 150). Anchors
// at (1, 1) give a zero span and reference point (200, 150); anchors 0 to 1 with size (-20, -20)
// give a 380x280 rectangle.
Anchoring anchor(const UiRect& r, const UiFrame& parent) {
  Vec2 ps = parent.size();
  Vec2 amin = parent.min + mul(r.anchor_min, ps);
  Vec2 amax = parent.min + mul(r.anchor_max, ps);
  Vec2 span = amax - amin;
  return {span + r.size, amin + mul(span, r.pivot)};
}
}  // namespace

UiRect::UiRect(const UiRect& o)
    : Comp(o), anchor_min(o.anchor_min), anchor_max(o.anchor_max), pivot(o.pivot), size(o.size),
      ignore_layout(o.ignore_layout), anchored_(o.anchored_position()), computed_size_(o.computed_size_) {
  if (!o.handle().null() && o.object().prototype()) {
    // A template was never placed: its anchored position is what it means.
    fresh_clone_ = true;
    proto_local_ = o.object().local_position().xy();
    proto_world_ = o.object().position2();
  } else {
    // A copy of a live widget inherits its placement state, so its next sync treats a changed
    // local position as a move.
    ref_ = o.ref_;
    last_local_ = o.last_local_;
    has_ref_ = o.has_ref_;
    has_last_ = o.has_last_;
  }
}

Vec2 UiRect::anchored_position() const {
  Vec2 local = handle().null() ? Vec2{} : object().local_position().xy();
  // Computed from the current transform, so a move by hand shows here before the next sync.
  if (has_ref_) return local - ref_;
  return has_last_ && local == last_local_ ? anchored_ : local;
}

void UiRect::set_anchored_position(Vec2 p) {
  anchored_ = p;
  Object& o = object();
  Vec3 local = o.local_position();
  if (has_ref_) {
    Vec2 want = ref_ + p;
    if (local.xy() != want) o.set_local_position({want, local.z});
    // Recording the written position keeps the next sync from mistaking it for a move by hand.
    last_local_ = want;
  } else {
    last_local_ = local.xy();  // not placed yet: the first layout applies it
  }
  has_last_ = true;
}

void UiRect::stretch() {
  anchor_min = {0, 0};
  anchor_max = {1, 1};
  size = {0, 0};
  // On a placed widget this still uses the reference point of the old anchors; the next sync
  // computes the new one and moves the widget there.
  set_anchored_position({0, 0});
}

UiFrame UiRect::local_frame() const {
  // A 100x40 rectangle with pivot (0, 1) spans (0, -40) to (100, 0).
  Vec2 lo = -mul(pivot, computed_size_);
  return {lo, lo + computed_size_};
}

ScreenRect UiRect::screen_rect() const {
  UiFrame f = local_frame();
  const Object& o = object();
  // All four corners are needed because a rotated or mirrored object can have its extremes at any
  // of them; the result is the upright box around them.
  Vec2 c[4] = {o.transform_point(f.min), o.transform_point({f.max.x, f.min.y}), o.transform_point(f.max),
               o.transform_point({f.min.x, f.max.y})};
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 UiRect::screen_position() const { return object().position2(); }

void UiRect::set_screen_position(Vec2 p) { object().set_position(p); }

void UiRect::on_enable() {
  // Place at once, so code that instantiates a widget can read where it is.
  Object* p = object().parent();
  UiFrame f;
  // Without a parent frame nothing is placed yet, and the position waits for a later sync.
  if (p && ui::frame_of(*p, f)) sync(f);
}

Vec2 UiRect::measure(const UiFrame& parent) const { return anchor(*this, parent).size; }

void UiRect::sync(const UiFrame& parent) {
  Anchoring a = anchor(*this, parent);
  computed_size_ = a.size;
  Object& o = object();
  Vec3 local = o.local_position();
  // Tested first because a clone starts with has_last_ unset; the first-placement case would
  // overwrite the anchored position copied from the template.
  if (fresh_clone_) {
    fresh_clone_ = false;
    // Instantiated where the template was (its own place): keep the template's
    // anchoring. Put somewhere else: that place counts.
    bool moved = distance(local.xy(), proto_local_) > 1e-3f && distance(o.position2(), proto_world_) > 1e-3f;
    // Both local and world position must differ. The same local place under another parent, or the
    // same world place with a new local one, still keeps the template's anchoring.
    if (moved) anchored_ = local.xy() - a.ref;
  } else if (!has_last_) {
    anchored_ = local.xy();  // first placement: the position given so far is relative to the anchors
  } else if (local.xy() != last_local_) {
    anchored_ = local.xy() - a.ref;  // moved by hand since the last layout
  }
  // With reference point (200, 150), a first local position of (30, 0) becomes (230, 150). If the
  // parent widens so that the reference x is 300, the widget moves to 330.
  Vec2 want = a.ref + anchored_;
  if (local.xy() != want) o.set_local_position({want, local.z});
  last_local_ = want;
  ref_ = a.ref;
  has_last_ = has_ref_ = true;
}

// ---- layout ----

namespace {
struct Item {
  UiRect* rect;
  Vec2 size;
};

void collect_items(const Object& o, const UiFrame& own, std::vector<Item>& out) {
  for (const auto& ch : o.children()) {
    Object* c = ch.get();
    if (!c || !c->active_self() || c->destroyed_pending()) continue;
    UiRect* r = c->get<UiRect>();
    if (!r || r->ignore_layout) continue;
    // Measured, not read from rect_size(), because the child may not have been synced against this
    // frame yet.
    out.push_back({r, r->measure(own)});
  }
}

float place_cross(LayoutAlign a, float lo, float room, float size) {
  switch (a) {
    // A child larger than the room sticks out equally on both sides.
    case LayoutAlign::Center: return lo + (room - size) * 0.5f;
    case LayoutAlign::End: return lo + room - size;
    default: return lo;
  }
}

int grid_columns(const UiLayout& l, float width, size_t n) {
  if (l.columns > 0) return l.columns;
  float step = l.cell_size.x + l.spacing.x;
  // One spacing is added because n columns have n - 1 gaps: width 320 with cells of 100 and
  // spacing 10 gives 330 / 110 = 3. A step of zero or less falls back to one column.
  int c = step > 0 ? int(std::floor((width - l.padding.left - l.padding.right + l.spacing.x) / step)) : 1;
  return std::clamp(c, 1, std::max(1, int(n)));
}
}  // namespace

void UiLayout::fit(UiRect& own, const UiFrame& own_frame) {
  if (!fit_content) return;
  std::vector<Item> items;
  collect_items(object(), own_frame, items);
  size_t n = items.size();
  float gaps_x = n > 1 ? spacing.x * float(n - 1) : 0, gaps_y = n > 1 ? spacing.y * float(n - 1) : 0;
  // rect_size() is anchor span plus `size` as of the last sync, so `size` must not have changed
  // since for this to yield the span.
  Vec2 span = own.rect_size() - own.size;  // what the anchors give
  if (kind == LayoutKind::Vertical) {
    float h = padding.top + padding.bottom + gaps_y;
    for (const Item& it : items) h += it.size.y;
    // Three rows of 40 with spacing 10 and padding 5 at both ends need 150; point anchors have no
    // span, so `size` becomes 150.
    own.size.y = h - span.y;
  } else if (kind == LayoutKind::Horizontal) {
    float w = padding.left + padding.right + gaps_x;
    for (const Item& it : items) w += it.size.x;
    own.size.x = w - span.x;
  } else {
    int cols = grid_columns(*this, own_frame.size().x, n);
    // Rounds up, so 7 children in 3 columns take 3 rows. No children means 0 rows, which the next
    // line checks before the unsigned rows - 1 could wrap.
    size_t rows = n == 0 ? 0 : (n + size_t(cols) - 1) / size_t(cols);
    float h = padding.top + padding.bottom + (rows > 0 ? cell_size.y * float(rows) + spacing.y * float(rows - 1) : 0);
    own.size.y = h - span.y;
  }
}

void UiLayout::arrange(const UiFrame& own) {
  std::vector<Item> items;
  collect_items(object(), own, items);
  const float left = own.min.x + padding.left, top = own.max.y - padding.top;
  const float room_w = own.size().x - padding.left - padding.right;
  const float room_h = own.size().y - padding.top - padding.bottom;
  int cols = kind == LayoutKind::Grid ? grid_columns(*this, own.size().x, items.size()) : 1;
  float cursor = kind == LayoutKind::Horizontal ? left : top;
  for (size_t i = 0; i < items.size(); ++i) {
    UiRect& r = *items[i].rect;
    Vec2 sz = items[i].size;
    Vec2 top_left;
    if (kind == LayoutKind::Vertical) {
      top_left = {place_cross(align, left, room_w, sz.x), cursor};
      cursor -= sz.y + spacing.y;
    } else if (kind == LayoutKind::Horizontal) {
      // y grows upward, so the cross offset is measured from 0 as a distance down from the top;
      // Start therefore means the top.
      top_left = {cursor, top - (place_cross(align, 0, room_h, sz.y))};
      cursor += sz.x + spacing.x;
    } else {
      // Every cell gets the cell size: the size is whatever the anchors leave.
      r.size = cell_size - (sz - r.size);
      // The next sync adds the anchor span back. A child stretched across 300 gets size 100 - 300
      // = -200 for a 100 wide cell, and 300 - 200 gives 100 again.
      sz = cell_size;
      size_t col = i % size_t(cols), row = i / size_t(cols);
      top_left = {left + float(col) * (cell_size.x + spacing.x), top - float(row) * (cell_size.y + spacing.y)};
    }
    Vec2 pivot_at{top_left.x + r.pivot.x * sz.x, top_left.y - (1 - r.pivot.y) * sz.y};
    Object& o = r.object();
    Vec3 lp = o.local_position();
    // A child that was synced before sees this as a move by hand, so its next sync adopts the
    // place as its anchored position.
    if (lp.xy() != pivot_at) o.set_local_position({pivot_at, lp.z});
  }
}

}  // namespace eng
