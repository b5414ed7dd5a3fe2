// The UI's per-engine state and the layout pass, shared by the UI's own
// source files. Game code uses the widget headers instead.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/ui_base.h"
#include "engine/core/ui_canvas.h"
#include "engine/core/ui_controls.h"

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace eng::ui {

/// One object of a visible canvas, in drawing order.
struct Node {
  Object* obj = nullptr;
  ScreenRect screen;
  Vec2 scale{1, 1};     // screen pixels per local unit
  float alpha = 1;      // CanvasGroup alpha
  bool blocks = true;   // CanvasGroups let raycasts hit it
  bool target = false;  // has an enabled widget with raycast_target
  Color tint;           // for the image on this object
  Color text_tint;      // for texts on this object
};

struct PointerState {
  int64_t id = -1;  // -1 mouse, else finger id
  Vec2 position;
  Vec2 press_position;
  bool over_ui = false;
  std::vector<Ref<Object>> hover;  // hit object, then its ancestors
  Ref<UiSelectable> pressed;
  int list_item = -1;  // option pressed in the open dropdown list
};

struct State {
  std::vector<Ref<UiCanvas>> canvases;  // enabled canvases, in enable order
  std::vector<Node> nodes;
  std::vector<PointerState> pointers;  // the mouse (once seen) and each finger down
  std::unordered_map<uint64_t, int> hover_count;  // object handle key -> pointers over it
  Ref<UiInputField> focused;
  double focus_time = 0;
  Ref<UiDropdown> open_dropdown;
  bool mouse_seen = false;
  Vec2 last_mouse;
  int quality_level = 2;
};

/// The UI state of an engine; it lives as long as that engine.
State& state(Engine& e);
/// Places canvases and lays out every visible widget; fills st.nodes.
void layout(Engine& e, State& st);
/// The rectangle of an object without a UiRect: its parent's, moved along with it.
UiFrame plain_frame(const Object& o, const UiFrame& parent);
/// Puts a canvas object at the screen's corner with the canvas scale.
void place_canvas(UiCanvas& c);

}  // namespace eng::ui
