// The base of every UI widget component, the pointer record handed to
// widgets, and the hover listener the game's tooltips and labels use.
//
// Pointer events: each frame (frame phase 5) the UI finds, for the mouse and
// for every finger, the topmost raycast target under it: canvases by sorting
// order, then tree order (later siblings and children draw on top). A
// raycast target is an active object with an enabled widget whose
// `raycast_target` is true and whose CanvasGroups block raycasts. From that
// object the events go up the parent chain:
//   - enter/exit reach every widget on the object and on its ancestors, so
//     moving from a slot onto its icon does not leave the slot. An object
//     hovered by two pointers at once gets one enter and one exit.
//   - press, drag, release and click go to the nearest UiSelectable at or
//     above the target (a button, slider, dropdown or input field). A
//     selectable that is not interactable takes the press and does nothing.
// The mouse counts as a pointer once it has moved or clicked, so a touch
// device never "hovers" the bottom-left corner. A finger hovers from touch
// down to touch up (exit in the frame it lifts).
// The UI never consumes input: the engine's Input is left as it was, so the
// world still sees the same clicks. Ask ui::pointer_over_ui() to know.
#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/draw_list.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace eng {

class Engine;

/// An axis-aligned rectangle in screen pixels, (x, y) the bottom-left corner.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + w, y + h}; }
  bool operator==(const ScreenRect&) const = default;
};

/// One pointer as a widget sees it. The mouse is id -1; a finger has its id.
struct UiPointer {
  int64_t id = -1;
  Vec2 position;        // screen pixels, bottom-left origin
  Vec2 press_position;  // where the press began
};

/// What a widget draws with: its screen rectangle, the scale from reference
/// pixels to screen pixels, the CanvasGroup alpha and a button's tint.
struct UiDrawContext {
  Engine& engine;
  DrawList& out;
  ScreenRect rect;
  Vec2 scale{1, 1};
  float alpha = 1;
  Color tint;       // the owning button's tint, for the button's own image
  Color text_tint;  // the nearest button's tint, for texts below it
};

/// A widget's event: like Event, but a copy starts with no subscribers, so
/// an instantiated widget never calls the listeners of the one it came from.
template <class... Args>
class UiEvent : public Event<Args...> {
 public:
  UiEvent() = default;
  UiEvent(const UiEvent&) : Event<Args...>() {}
  UiEvent& operator=(const UiEvent&) { return *this; }
};

/// Pointer bookkeeping that belongs to the running UI, not to widget content:
/// a copy starts at zero.
struct UiCount {
  int n = 0;
  UiCount() = default;
  UiCount(const UiCount&) {}
  UiCount& operator=(const UiCount&) { return *this; }
};

/// Base of all widgets. Each widget draws itself in tree order and may take
/// pointer events; the hooks below are called by the UI system only.
class UiWidget : public Comp<UiWidget> {
 public:
  /// Can this widget be what the pointer is over?
  bool raycast_target = true;

  virtual void ui_draw(UiDrawContext&) {}
  virtual void ui_enter() {}
  virtual void ui_exit() {}
  virtual void ui_pointer_down(const UiPointer&) {}
  virtual void ui_drag(const UiPointer&) {}
  virtual void ui_pointer_up(const UiPointer&) {}
  virtual void ui_click(const UiPointer&) {}
};

/// Raises on_enter when a pointer comes over this object or anything below
/// it, and on_exit when the last pointer leaves. A listener only: it does
/// not make the object a raycast target unless raycast_target is set.
class UiHover : public Comp<UiHover, UiWidget> {
 public:
  UiHover() { raycast_target = false; }
  UiEvent<> on_enter;
  UiEvent<> on_exit;
  bool hovered() const { return hovered_.n > 0; }
  /// A disabled listener keeps count but raises nothing.
  void ui_enter() override;
  void ui_exit() override;

 private:
  UiCount hovered_;
};

/// Multipliers applied to a selectable's image (and its texts) by state.
struct UiTints {
  Color normal{1, 1, 1, 1};
  Color hover{0.96f, 0.96f, 0.96f, 1};
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

/// Something the pointer can press: buttons, sliders, dropdowns, input fields.
class UiSelectable : public Comp<UiSelectable, UiWidget> {
 public:
  enum class State : uint8_t { Normal, Hover, Pressed, Disabled };
  bool interactable = true;
  UiTints tints;
  bool tint_image = true;  // tint the UiImage on this object
  bool tint_text = true;   // tint every UiText below this object

  /// Interactable itself, enabled, active, and allowed by its CanvasGroups.
  bool is_interactable() const;
  State state() const;
  Color tint() const;

  bool hovered() const { return hovered_.n > 0; }
  bool held_down() const { return pressed_.n > 0; }

  // Derived widgets call these first when they override them.
  void ui_enter() override { ++hovered_.n; }
  void ui_exit() override { if (hovered_.n > 0) --hovered_.n; }
  void ui_pointer_down(const UiPointer&) override { ++pressed_.n; }
  void ui_pointer_up(const UiPointer&) override { if (pressed_.n > 0) --pressed_.n; }

 private:
  UiCount hovered_;  // pointers over it
  UiCount pressed_;  // pointers holding it down
};

namespace ui {
/// True when the mouse is over a raycast target of a visible canvas.
bool pointer_over_ui();
/// The same for one finger (false when that finger is not down).
bool pointer_over_ui(int64_t finger_id);
}  // namespace ui

}  // namespace eng
