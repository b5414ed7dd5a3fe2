// Canvases (screen-space roots of the UI) and canvas groups.
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ui_rect.h"

namespace eng {

/// Draws the tree below its object over the world, in screen pixels. The
/// layout pass places the canvas object at the screen's bottom-left corner
/// with scale = the canvas scale, so its children work in reference pixels:
/// with MatchHeight the screen is always `reference_height` pixels high,
/// with MatchWidth always `reference_width` wide, with ConstantPixels one
/// reference pixel is one screen pixel. Canvases draw by ascending sorting
/// order (creation order among equals); the highest gets the pointer first.
/// Meant for root objects; a canvas inside another canvas draws on its own.
class UiCanvas : public Comp<UiCanvas> {
 public:
  /// Expand: the whole reference rectangle always fits (the smaller of the two
  /// ratios), so a window narrower than the reference shape gets more height
  /// and a wider one more width, and nothing built for the reference leaves it.
  enum class Scaling : uint8_t { MatchHeight, MatchWidth, ConstantPixels, Expand };
  int sorting_order = 0;
  Scaling scaling = Scaling::MatchHeight;
  float reference_width = 1920;
  float reference_height = 1080;

  /// Screen pixels per reference pixel at the current screen size.
  float scale_factor() const;
  /// The canvas rectangle in reference pixels (origin bottom-left).
  UiFrame frame() const;

  void on_enable() override;
  void on_disable() override;
};

/// Fades and locks a subtree: alpha multiplies down nested groups;
/// interactable false makes every selectable below it non-interactable;
/// blocks_raycasts false lets the pointer through the whole subtree (no
/// hover, no press). ignore_parent_groups stops the walk at this group.
/// A disabled group has no effect.
class CanvasGroup : public Comp<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  bool ignore_parent_groups = false;
};

namespace ui {
/// Combined effect of the CanvasGroups on an object and its ancestors.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
};
GroupState groups_of(const Object& o);
/// The canvas an object is drawn by (the nearest UiCanvas at or above it).
UiCanvas* canvas_of(const Object& o);
/// The frame an object's children lay out in, in its local units; false
/// when the object is not below a canvas.
bool frame_of(const Object& o, UiFrame& out);
}  // namespace ui

}  // namespace eng
