// Widget rectangles and automatic layout.
//
// Where a widget is: the object's transform. A canvas root sits at the
// screen's bottom-left corner scaled by the canvas scale, so below a canvas
// world coordinates are screen pixels and local coordinates are reference
// pixels (1080 high by default). A widget's local position is where its
// pivot lies relative to its parent's pivot; moving the object
// (set_local_position, set_position) moves the widget, which is how panels
// are hidden ((5000, 5000) is far off screen at any resolution).
//
// What the anchors add: the anchored position is the pivot's offset from
// the anchor reference point (the point of the parent's rectangle between
// the anchors, weighted by the pivot). When the parent's size changes (a
// new resolution, a resized panel), the anchored position is kept and the
// local position follows, so a widget anchored to the top-right corner
// stays there. A local position set by hand becomes the new anchored
// position. A rectangle placed for the first time (just added, never given
// an anchored position) reads its object's local x, y as the anchored
// position, so a new widget starts at its anchors. The size adds to the span between the anchors: with point
// anchors (min == max) it is the whole size, with stretched anchors 0
// fills the parent.
//
// An object without a UiRect below a canvas has its parent's rectangle
// (moved by its local position). A UI template keeps its anchored position
// when instantiated at its own place; given another position, it goes there.
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ui_base.h"

namespace eng {

/// A rectangle in some object's local frame (reference pixels below a canvas).
struct UiFrame {
  Vec2 min, max;
  Vec2 size() const { return max - min; }
};

class UiRect : public Comp<UiRect> {
 public:
  UiRect() = default;
  UiRect(const UiRect& o);

  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size{100, 100};  // reference pixels, added to the span between the anchors
  bool ignore_layout = false;  // a parent's UiLayout leaves this one alone

  Vec2 anchored_position() const;
  void set_anchored_position(Vec2 p);
  void set_anchors(Vec2 min, Vec2 max) { anchor_min = min; anchor_max = max; }
  /// Fills the parent: anchors 0..1, no extra size, centred.
  void stretch();

  /// Width and height in reference pixels as of the last layout.
  Vec2 rect_size() const { return computed_size_; }
  /// This rectangle in its own local frame (the pivot at the origin).
  UiFrame local_frame() const;
  /// On screen, from the object's current transform.
  ScreenRect screen_rect() const;
  /// The pivot on screen (the object's world position).
  Vec2 screen_position() const;
  void set_screen_position(Vec2 p);
  /// Active in the hierarchy and enabled.
  bool visible() const { return active_and_enabled(); }

  void on_enable() override;

  // ---- used by the layout pass ----
  /// Size within a parent frame, without changing anything.
  Vec2 measure(const UiFrame& parent) const;
  /// Applies anchors within the parent frame: size, and the local position
  /// from the anchored position (or the other way round after a move).
  void sync(const UiFrame& parent);

 private:
  Vec2 anchored_;
  Vec2 computed_size_{100, 100};
  Vec2 ref_;            // anchor reference point at the last sync, parent frame
  Vec2 last_local_;     // local position written or seen at the last sync
  bool has_ref_ = false;
  bool has_last_ = false;
  bool fresh_clone_ = false;  // copied from a template, not yet placed
  Vec2 proto_local_, proto_world_;
};

enum class LayoutKind : uint8_t { Vertical, Horizontal, Grid };
enum class LayoutAlign : uint8_t { Start, Center, End };

struct UiPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

/// Arranges the active children that have a UiRect (in child order, skipping
/// inactive ones and ignore_layout ones) inside this object's rectangle:
/// Vertical stacks them downward from the top, Horizontal rightward from the
/// left, Grid fills rows of `cell_size` cells left to right, top to bottom.
/// Spacing x separates columns, y separates rows. `align` places children on
/// the cross axis (left/centre/right of a column, top/middle/bottom of a row).
/// With fit_content, this rectangle grows or shrinks along the stacking axis
/// to hold its children (a list inside a scroll area). Needs a UiRect on the
/// same object; runs every frame in the layout pass.
class UiLayout : public Comp<UiLayout> {
 public:
  LayoutKind kind = LayoutKind::Vertical;
  Vec2 spacing{0, 0};
  UiPadding padding;
  Vec2 cell_size{100, 100};  // Grid: every child gets this size
  int columns = 0;           // Grid: 0 = as many as fit the width
  LayoutAlign align = LayoutAlign::Start;
  bool fit_content = false;

  /// Resizes the own rectangle to the content when fit_content (before sync).
  void fit(UiRect& own, const UiFrame& own_frame);
  /// Places the children inside own_frame (this object's local frame).
  void arrange(const UiFrame& own_frame);
};

}  // namespace eng
