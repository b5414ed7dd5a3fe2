/*
 * Fits canvases to the screen, answers what governs an object by walking up its parents, and holds
 * the shared state logic of selectables and hover listeners. The canvas scale ties the coordinates
 * together: place_canvas writes it into the object's scale, while frame divides the screen size by
 * it. An enabled canvas is listed in the engine's UI state until it is disabled.
 */
#include "engine/core/ui_canvas.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/ui_internal.h"

namespace eng {

namespace ui {

State& state(Engine& e) { return e.slot<State>(); }

void place_canvas(UiCanvas& c) {
  Object& o = c.object();
  const float s = c.scale_factor();
  if (!o.parent()) {
    Vec3 p = o.local_position();
    if (p.x != 0 || p.y != 0) o.set_local_position({0, 0, p.z});
    if (o.local_angle() != 0) o.set_local_angle(0);
    Vec3 sc = o.local_scale();
    if (sc.x != s || sc.y != s) o.set_local_scale({s, s, sc.z});
    return;
  }
  // A canvas inside another tree still covers the whole screen.
  Vec3 p = o.position();
  if (p.x != 0 || p.y != 0) o.set_position(Vec3{0, 0, p.z});
  if (o.angle() != 0) o.set_angle(0);
  Vec3 ps = o.parent()->world_scale();
  // Dividing by the parent's world scale leaves a net scale of s: with a parent at 2 and s = 1.5
  // the local scale is 0.75. A parent scale of 0 cannot be divided out, so s is used as it is.
  Vec3 want{ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, o.local_scale().z};
  if (o.local_scale() != want) o.set_local_scale(want);
}

GroupState groups_of(const Object& o) {
  GroupState g;
  for (const Object* a = &o; a; a = a->parent()) {
    const CanvasGroup* cg = a->get<CanvasGroup>();
    if (!cg || !cg->enabled()) continue;
    g.alpha *= clamp01(cg->alpha);
    g.interactable = g.interactable && cg->interactable;
    g.blocks_raycasts = g.blocks_raycasts && cg->blocks_raycasts;
    // The break comes after this group's own values are merged, so it cuts off the ancestors but
    // not the group itself.
    if (cg->ignore_parent_groups) break;
  }
  return g;
}

UiCanvas* canvas_of(const Object& o) {
  for (const Object* a = &o; a; a = a->parent())
    if (UiCanvas* c = a->get<UiCanvas>(); c && c->enabled()) return c;
  return nullptr;
}

// An enabled canvas wins over a rect on the same object and ends the recursion through plain
// containers. out may be written even when the result is false, so use it only on true.
bool frame_of(const Object& o, UiFrame& out) {
  if (UiCanvas* c = o.get<UiCanvas>(); c && c->enabled()) {
    out = c->frame();
    return true;
  }
  if (const UiRect* r = o.get<UiRect>()) {
    out = r->local_frame();
    return canvas_of(o) != nullptr;
  }
  const Object* p = o.parent();
  UiFrame pf;
  if (!p || !frame_of(*p, pf)) return false;
  out = plain_frame(o, pf);
  return true;
}

UiFrame plain_frame(const Object& o, const UiFrame& pf) {
  // The parent's rectangle, carried along by this object's own position and
  // scale, so moving a plain container moves everything inside it.
  Vec3 ls = o.local_scale();
  auto div = [](float a, float b) { return b != 0 ? a / b : a; };
  // A parent frame from 0 to 100 seen through a local scale of 2 becomes 0 to 50. A negative scale
  // swaps the edges, hence the min and max below.
  Vec2 a{div(pf.min.x, ls.x), div(pf.min.y, ls.y)};
  Vec2 b{div(pf.max.x, ls.x), div(pf.max.y, ls.y)};
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace ui

float UiCanvas::scale_factor() const {
  Platform& p = engine().platform();
  float s = 1;
  if (scaling == Scaling::MatchHeight && reference_height > 0) s = float(p.height()) / reference_height;
  if (scaling == Scaling::MatchWidth && reference_width > 0) s = float(p.width()) / reference_width;
  if (scaling == Scaling::Expand && reference_width > 0 && reference_height > 0)
    s = std::min(float(p.width()) / reference_width, float(p.height()) / reference_height);
  // The floor keeps frame() from dividing by zero when the window has no size.
  return s > 1e-6f ? s : 1e-6f;
}

UiFrame UiCanvas::frame() const {
  Platform& p = engine().platform();
  float s = scale_factor();
  return {{0, 0}, {float(p.width()) / s, float(p.height()) / s}};
}

void UiCanvas::on_enable() {
  ui::State& st = ui::state(engine());
  st.canvases.push_back(Ref<UiCanvas>(this));
  ui::place_canvas(*this);
}

void UiCanvas::on_disable() {
  ui::State& st = ui::state(engine());
  std::erase(st.canvases, Ref<UiCanvas>(this));
}

// ---- selectables and hover listeners (their shared behaviour) ----

bool UiSelectable::is_interactable() const {
  return interactable && active_and_enabled() && ui::groups_of(object()).interactable;
}

UiSelectable::State UiSelectable::state() const {
  if (!is_interactable()) return State::Disabled;
  // A press dragged off the widget shows as Normal, and as Pressed again when the pointer returns
  // still held.
  if (held_down() && hovered()) return State::Pressed;
  if (hovered()) return State::Hover;
  return State::Normal;
}

Color UiSelectable::tint() const {
  switch (state()) {
    case State::Hover: return tints.hover;
    case State::Pressed: return tints.pressed;
    case State::Disabled: return tints.disabled;
    default: return tints.normal;
  }
}

void UiHover::ui_enter() {
  // Counted before raising, so a listener that asks hovered() already sees the new state.
  ++hovered_.n;
  if (enabled()) on_enter.raise();
}

void UiHover::ui_exit() {
  if (hovered_.n == 0) return;
  --hovered_.n;
  if (enabled()) on_exit.raise();
}

}  // namespace eng
