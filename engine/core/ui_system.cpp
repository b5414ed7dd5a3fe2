// The UI frame: the layout pass, pointer events and drawing.
#include "engine/core/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/ui_internal.h"

namespace eng::ui {

namespace {

// ---------------------------------------------------------------- layout pass

/// A world transform without the engine's per-call parent walk.
struct Xf {
  Vec2 pos;
  float angle = 0;
  Vec2 scale{1, 1};
  // Composes by hand in the order scale, rotate, translate. With a parent at (100, 50), scale 2
  // and no rotation, a child at local (10, 0) lands at (120, 50). Scales multiply per axis and
  // angles add.
  Xf child(const Object& o) const {
    Vec3 lp = o.local_position(), ls = o.local_scale();
    return {pos + rotate(Vec2{lp.x * scale.x, lp.y * scale.y}, angle), angle + o.local_angle(),
            {scale.x * ls.x, scale.y * ls.y}};
  }
  // Screen bounding box of the transformed frame. All four corners are needed because rotation or
  // a negative scale can make any of them the extreme one: a 100 by 20 frame turned 90 degrees
  // gives a box 20 wide and 100 high.
  ScreenRect rect(const UiFrame& f) const {
    Vec2 c[4] = {f.min, {f.max.x, f.min.y}, f.max, {f.min.x, f.max.y}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 p : c) {
      Vec2 w = pos + rotate(Vec2{p.x * scale.x, p.y * scale.y}, angle);
      lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
      hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
};

struct Walk {
  State& st;
  // Shared by every level of the recursion: visit clears and refills it, so an object must finish
  // with it before descending to its children.
  std::vector<UiWidget*> widgets;  // scratch

  // Depth first, parent before children: the object's own frame, transform, groups and tint must
  // be final before they are handed down. groups and text_tint are passed by value, so changes
  // reach descendants but not siblings.
  void visit(Object& o, const UiFrame& parent_frame, const Xf& parent_xf, GroupState groups, Color text_tint,
             bool root) {
    if (!o.active_in_hierarchy() || o.destroyed_pending()) return;
    UiFrame frame;
    Xf xf;
    // One pass over the components finds what the walk asks of each (the first of each
    // kind, as get<T>() would): a canvas of thousands of damage numbers is walked every frame.
    const TypeInfo &t_lay = UiLayout::static_type(), &t_canvas = UiCanvas::static_type(),
                   &t_rect = UiRect::static_type(), &t_group = CanvasGroup::static_type(),
                   &t_sel = UiSelectable::static_type(), &t_widget = UiWidget::static_type();
    UiLayout* lay = nullptr;
    UiCanvas* canvas = nullptr;
    UiRect* rect = nullptr;
    CanvasGroup* group = nullptr;
    UiSelectable* sel = nullptr;
    widgets.clear();
    for (Component* c : o.components()) {
      if (!c || c->destroyed_pending()) continue;
      // Climbs from the concrete type to its bases, so a UiButton is also found as a UiSelectable.
      for (const TypeInfo* t = &c->type(); t; t = t->parent) {
        if (t == &t_lay && !lay) lay = static_cast<UiLayout*>(c);
        else if (t == &t_canvas && !canvas) canvas = static_cast<UiCanvas*>(c);
        else if (t == &t_rect && !rect) rect = static_cast<UiRect*>(c);
        else if (t == &t_group && !group) group = static_cast<CanvasGroup*>(c);
        else if (t == &t_sel && !sel) sel = static_cast<UiSelectable*>(c);
        // Outside the else chain because this collects every widget of the object, not just the
        // first.
        if (t == &t_widget) widgets.push_back(static_cast<UiWidget*>(c));
      }
    }
    if (lay && !lay->enabled()) lay = nullptr;
    if (root) {
      UiCanvas* c = canvas;
      frame = c->frame();
      // A canvas ignores parent_xf: place_canvas has already positioned it, and its scale factor
      // turns reference pixels into screen pixels.
      xf = Xf{o.position2(), 0, {c->scale_factor(), c->scale_factor()}};
    } else {
      if (UiCanvas* c = canvas; c && c->enabled()) return;  // drawn as a canvas of its own
      if (UiRect* r = rect) {
        // The first sync gives fit an up-to-date frame to work from. The second applies the size
        // fit may have changed, before the frame is read here and the local position is read by
        // child().
        r->sync(parent_frame);
        if (lay && lay->fit_content) {
          lay->fit(*r, r->local_frame());
          r->sync(parent_frame);
        }
        frame = r->local_frame();
      } else {
        frame = plain_frame(o, parent_frame);
      }
      xf = parent_xf.child(o);
    }
    // Runs before the children are visited, so that each child's own sync and transform pick up
    // the place it was given.
    if (lay) lay->arrange(frame);

    if (const CanvasGroup* g = group; g && g->enabled()) {
      // Starting over from a default GroupState drops what was inherited, but this group's own
      // values still apply. An alpha of 0.5 inside a group of 0.5 gives 0.25, or 0.5 when parent
      // groups are ignored.
      if (g->ignore_parent_groups) groups = GroupState{};
      groups.alpha *= clamp01(g->alpha);
      groups.interactable = groups.interactable && g->interactable;
      groups.blocks_raycasts = groups.blocks_raycasts && g->blocks_raycasts;
    }
    // A collapsed subtree (a closed panel at scale 0) is neither drawn nor hit.
    if (std::fabs(xf.scale.x) < 1e-4f || std::fabs(xf.scale.y) < 1e-4f) return;
    Node n;
    n.obj = &o;
    n.screen = xf.rect(frame);
    n.scale = {std::fabs(xf.scale.x), std::fabs(xf.scale.y)};
    n.alpha = groups.alpha;
    n.blocks = groups.blocks_raycasts;
    n.text_tint = text_tint;
    // The image tint stays on this object. The text tint is also written to the parameter, so
    // labels further down inherit it until a nested selectable with tint_text replaces it.
    if (UiSelectable* s = sel; s && s->enabled()) {
      Color t = s->tint();
      if (s->tint_image) n.tint = t;
      if (s->tint_text) n.text_tint = text_tint = t;
    }
    for (UiWidget* w : widgets)
      if (w->enabled() && w->raycast_target) n.target = true;
    // Pushed before its children, which makes st.nodes a back-to-front drawing order. build draws
    // it forwards and pick searches it backwards.
    st.nodes.push_back(n);
    for (size_t i = 0; i < o.child_count(); ++i)
      if (Object* c = o.child(i)) visit(*c, frame, xf, groups, text_tint, false);
  }
};

std::vector<UiCanvas*> sorted_canvases(State& st) {
  std::vector<UiCanvas*> out;
  for (const auto& r : st.canvases)
    if (UiCanvas* c = r.get(); c && c->active_and_enabled() && !c->destroyed_pending()) out.push_back(c);
  // Lower sorting_order comes first and is therefore drawn underneath; among equals the canvas
  // created later ends up on top.
  std::stable_sort(out.begin(), out.end(), [](const UiCanvas* a, const UiCanvas* b) {
    if (a->sorting_order != b->sorting_order) return a->sorting_order < b->sorting_order;
    return a->creation_seq() < b->creation_seq();
  });
  return out;
}

// ---------------------------------------------------------------- pointers

/// The topmost raycast target under a point, or null.
Object* pick(const State& st, Vec2 p) {
  for (size_t i = st.nodes.size(); i-- > 0;) {
    const Node& n = st.nodes[i];
    // The test uses the bounding box, so a rotated widget is also hit in the box's empty corners.
    // Alpha plays no part: a fully transparent target still blocks.
    if (n.target && n.blocks && n.screen.contains(p)) return n.obj;
  }
  return nullptr;
}

// Climbs from the hit object, so pressing an icon inside a button finds the button. The nearest
// enabled selectable wins even when it is not interactable; the press then goes nowhere instead of
// reaching an outer one.
UiSelectable* selectable_at(Object* hit) {
  for (Object* o = hit; o; o = o->parent())
    if (UiSelectable* s = o->get<UiSelectable>(); s && s->enabled()) return s;
  return nullptr;
}

void deliver(Object* o, void (UiWidget::*hook)()) {
  std::vector<UiWidget*> ws;
  o->get_all<UiWidget>(ws);
  for (UiWidget* w : ws) (w->*hook)();
}

void enter(State& st, const Ref<Object>& r) {
  // The count is per object over all pointers. With the mouse and a finger on one button, ui_enter
  // runs once, and ui_exit runs only when the second of them leaves.
  if (++st.hover_count[r.handle().key()] == 1)
    if (Object* o = r.get()) deliver(o, &UiWidget::ui_enter);
}

void leave(State& st, const Ref<Object>& r) {
  auto it = st.hover_count.find(r.handle().key());
  if (it == st.hover_count.end()) return;
  if (--it->second > 0) return;
  // Erased even when the object is already destroyed, so dead handles do not pile up in the map.
  st.hover_count.erase(it);
  if (Object* o = r.get()) deliver(o, &UiWidget::ui_exit);
}

// Compares the old and new chains of hit object plus ancestors. Moving from button A to button B
// in one panel exits A and enters B, while the panel, present in both chains, hears nothing. A
// null hit leaves everything.
void set_hover(State& st, PointerState& p, Object* hit) {
  std::vector<Ref<Object>> now;
  for (Object* o = hit; o; o = o->parent()) now.push_back(Ref<Object>(o));
  auto has = [](const std::vector<Ref<Object>>& v, const Ref<Object>& r) {
    return std::find(v.begin(), v.end(), r) != v.end();
  };
  std::vector<Ref<Object>> old = std::move(p.hover);
  p.hover = now;
  for (const Ref<Object>& r : old)  // deepest first
    if (!has(now, r)) leave(st, r);
  for (size_t i = now.size(); i-- > 0;)  // outermost first
    if (!has(old, now[i])) enter(st, now[i]);
}

// One pointer's input for one frame. down and up may both be set, and cancel marks an up that must
// not click.
struct Sample {
  int64_t id;
  Vec2 pos;
  bool down, up, cancel;
};

void process(State& st, PointerState& p, const Sample& s) {
  p.position = s.pos;
  UiDropdown* open = st.open_dropdown.get();
  if (open && !open->is_interactable()) {
    open->hide();
    open = nullptr;
  }
  // The list draws over every canvas, so it is tested first. A pointer on an option gets a null
  // hit, and the widgets beneath lose their hover.
  int item = open ? open->item_at(s.pos) : -1;
  Object* hit = item >= 0 ? nullptr : pick(st, s.pos);
  p.over_ui = hit || item >= 0;
  set_hover(st, p, hit);
  UiPointer ev{p.id, s.pos, p.press_position};

  if (s.down) {
    p.press_position = ev.press_position = s.pos;
    p.pressed.reset();
    p.list_item = -1;
    if (open) {
      // The open list takes the press: an option, or anywhere else to close it.
      if (item >= 0) p.list_item = item;
      else open->hide();
    } else {
      UiSelectable* sel = selectable_at(hit);
      // Runs before the new press is delivered, so the old field stops editing before another can
      // take focus. Pressing the focused field itself keeps it focused.
      if (UiInputField* f = st.focused.get(); f && f != sel) f->unfocus();
      if (sel && sel->is_interactable()) {
        p.pressed = Ref<UiSelectable>(sel);
        sel->ui_pointer_down(ev);
      }
    }
  } else if (UiSelectable* sel = p.pressed.get(); sel && !s.up) {
    // Sent every frame while held, moved or not, to the selectable that took the press, even when
    // the pointer is outside it.
    sel->ui_drag(ev);
  }

  // Not an else of the press branch: a press and release within one frame must still click.
  if (s.up) {
    if (UiSelectable* sel = p.pressed.get()) {
      sel->ui_pointer_up(ev);
      if (!s.cancel && selectable_at(hit) == sel && sel->is_interactable()) sel->ui_click(ev);
    }
    p.pressed.reset();
    if (p.list_item >= 0) {
      // Press and release must be on the same option. Pressing row 2 and releasing on row 3
      // selects nothing and leaves the list open.
      if (UiDropdown* d = st.open_dropdown.get(); d && !s.cancel && item == p.list_item) {
        d->set_value(item, true);
        d->hide();
      }
      p.list_item = -1;
    }
  }
}

void type_into_focused(Engine& e, State& st) {
  UiInputField* f = st.focused.get();
  if (!f) {
    // A null pointer with a non-null handle means the field was destroyed while focused. It can no
    // longer end text input itself, so that is done here.
    if (!st.focused.handle().null()) {
      st.focused.reset();  // destroyed while editing
      e.platform().stop_text_input();
    }
    return;
  }
  if (!f->is_interactable()) {
    f->unfocus();
    return;
  }
  const Input& in = e.input();
  // Text goes in before the keys act, so characters arriving in the same frame as Return are
  // already in the field when it submits.
  if (!in.text().empty()) f->type(in.text());
  if (in.pressed(Key::Backspace)) f->backspace();
  if (in.pressed(Key::Return)) f->submit();
}

}  // namespace

// ---------------------------------------------------------------- frame phases

void layout(Engine&, State& st) {
  st.nodes.clear();
  Walk w{st, {}};
  for (UiCanvas* c : sorted_canvases(st)) {
    place_canvas(*c);
    // The walk skips nested canvases and visits them here as roots, so the groups above them have
    // to be gathered separately.
    const Object* above = c->object().parent();
    w.visit(c->object(), c->frame(), Xf{}, above ? groups_of(*above) : GroupState{}, Color{}, true);
  }
}

void events(Engine& e) {
  State& st = state(e);
  // Hit tests need current rectangles, so layout comes first. Typing precedes the pointers, so
  // this frame's keys go to the field focused before any new press.
  layout(e, st);
  type_into_focused(e, st);
  if (UiDropdown* d = st.open_dropdown.get(); !d || !d->active_and_enabled()) st.open_dropdown.reset();

  const Input& in = e.input();
  std::vector<Sample> samples;
  Vec2 m = in.mouse_position();
  bool mouse_active = in.mouse_held(0) || in.mouse_pressed(0) || in.mouse_released(0);
  // Until the mouse moves or a button is used it gets no sample; otherwise a touch-only device
  // would hover whatever lies under the resting mouse position.
  if (!st.mouse_seen && (m != st.last_mouse || mouse_active)) st.mouse_seen = true;
  st.last_mouse = m;
  if (st.mouse_seen) samples.push_back({-1, m, in.mouse_pressed(0), in.mouse_released(0), false});
  for (const Touch& t : in.touches()) {
    bool known = std::any_of(st.pointers.begin(), st.pointers.end(),
                             [&](const PointerState& p) { return p.id == t.finger_id; });
    bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    if (!known && t.phase != TouchPhase::Began && !ended) continue;  // a finger from before the UI saw it
    if (!known && t.phase == TouchPhase::Cancelled) continue;
    // A finger first seen when it has already ended gets down and up together, so a very quick tap
    // still clicks.
    samples.push_back({t.finger_id, t.position, t.phase == TouchPhase::Began || (!known && ended), ended,
                       t.phase == TouchPhase::Cancelled});
  }

  // Fingers that are gone leave what they hovered.
  for (PointerState& p : st.pointers) {
    bool still = std::any_of(samples.begin(), samples.end(), [&](const Sample& s) { return s.id == p.id; });
    if (!still) {
      set_hover(st, p, nullptr);
      // The selectable is released without a click, since the pointer vanished instead of lifting.
      if (UiSelectable* sel = p.pressed.get()) sel->ui_pointer_up(UiPointer{p.id, p.position, p.press_position});
      p.pressed.reset();
    }
  }
  std::erase_if(st.pointers, [&](const PointerState& p) {
    return std::none_of(samples.begin(), samples.end(), [&](const Sample& s) { return s.id == p.id; });
  });

  for (const Sample& s : samples) {
    auto it = std::find_if(st.pointers.begin(), st.pointers.end(), [&](const PointerState& p) { return p.id == s.id; });
    if (it == st.pointers.end()) {
      st.pointers.push_back(PointerState{});
      // push_back may reallocate and invalidate iterators, so the new entry is looked up again.
      it = std::prev(st.pointers.end());
      it->id = s.id;
    }
    process(st, *it, s);
    // The entry itself stays until the next events call, so pointer_over_ui still answers for this
    // finger in the frame it lifts.
    if (s.id >= 0 && s.up) set_hover(st, *it, nullptr);  // a lifted finger hovers nothing any more
  }
}

void update(Engine& e) { layout(e, state(e)); }

void build(Engine& e, DrawList& out) {
  State& st = state(e);
  // Laid out again so that changes made since the last pass are drawn in this frame.
  layout(e, st);
  std::vector<UiWidget*> ws;
  const float sw = float(e.platform().width()), sh = float(e.platform().height());
  for (const Node& n : st.nodes) {
    if (n.alpha <= 0) continue;
    // Panels parked off screen (the game hides them that way) cost nothing to draw.
    const ScreenRect& r = n.screen;
    if (r.x > sw || r.y > sh || r.x + r.w < 0 || r.y + r.h < 0) continue;
    UiDrawContext ctx{e, out, n.screen, n.scale, n.alpha, n.tint, n.text_tint};
    ws.clear();
    n.obj->get_all<UiWidget>(ws);
    for (UiWidget* w : ws)
      if (w->enabled()) w->ui_draw(ctx);
  }
  if (UiDropdown* d = st.open_dropdown.get(); d && d->active_and_enabled()) {
    int hovered = -1;
    // With several pointers on the list, the last one in st.pointers decides the highlighted row.
    for (const PointerState& p : st.pointers)
      if (int i = d->item_at(p.position); i >= 0) hovered = i;
    Vec3 s = d->object().world_scale();
    UiDrawContext ctx{e, out, d->list_rect(), {std::fabs(s.x), std::fabs(s.y)}, groups_of(d->object()).alpha, Color{},
                      Color{}};
    d->draw_list(ctx, hovered);
  }
}

// Answers from the last events call; false until the mouse has been seen.
bool pointer_over_ui() {
  const State& st = state(engine());
  for (const PointerState& p : st.pointers)
    if (p.id == -1) return p.over_ui;
  return false;
}

bool pointer_over_ui(int64_t finger_id) {
  const State& st = state(engine());
  for (const PointerState& p : st.pointers)
    if (p.id == finger_id) return p.over_ui;
  return false;
}

}  // namespace eng::ui
