// A headless engine with helpers to build canvases and widgets and to drive
// the pointer the way a player would.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ui_system.h"
#include "engine/core/ui_widgets.h"
#include "engine/headless/headless_app.h"

namespace uitest {

using namespace eng;

struct Ui : ::testing::Test {
  HeadlessApp app;
  Engine& e = app.engine();

  /// 1920 x 1080: one reference pixel is one screen pixel.
  void full_hd() { app.platform().set_resolution(1920, 1080, false); }

  Object& canvas(int sorting_order = 0, std::string name = "Canvas") {
    Object& o = e.create(std::move(name));
    o.add<UiCanvas>()->sorting_order = sorting_order;
    return o;
  }

  /// A child with a rectangle: point anchors at `anchor`, pivot, size, anchored position.
  Object& rect(Object& parent, std::string name, Vec2 size, Vec2 pos = {0, 0}, Vec2 anchor = {0.5f, 0.5f},
               Vec2 pivot = {0.5f, 0.5f}) {
    Object& o = e.create(std::move(name), &parent);
    auto* r = o.add<UiRect>();
    r->set_anchors(anchor, anchor);
    r->pivot = pivot;
    r->size = size;
    r->set_anchored_position(pos);
    return o;
  }

  /// An image with a button, and a counter of its clicks.
  UiButton& button(Object& parent, std::string name, Vec2 size, Vec2 pos, int& clicks) {
    Object& o = rect(parent, std::move(name), size, pos);
    o.add<UiImage>();
    auto* b = o.add<UiButton>();
    b->on_click.add(&clicks, [&clicks] { ++clicks; });
    return *b;
  }

  void press_at(Vec2 p) {
    app.mouse_move(p);
    app.press(Key::Mouse0);
    app.run_frames(1);
  }
  void move_to(Vec2 p) {
    app.mouse_move(p);
    app.run_frames(1);
  }
  void release_at(Vec2 p) {
    app.mouse_move(p);
    app.release(Key::Mouse0);
    app.run_frames(1);
  }
  void click_at(Vec2 p) {
    press_at(p);
    release_at(p);
  }
  /// The draw list the windowed backend would get this frame.
  DrawList draw() {
    DrawList out;
    ui::build(e, out);
    return out;
  }
};

inline void expect_rect(const ScreenRect& got, const ScreenRect& want, const std::string& what) {
  constexpr float kTol = 0.01f;
  EXPECT_NEAR(got.x, want.x, kTol) << what;
  EXPECT_NEAR(got.y, want.y, kTol) << what;
  EXPECT_NEAR(got.w, want.w, kTol) << what;
  EXPECT_NEAR(got.h, want.h, kTol) << what;
}

}  // namespace uitest
