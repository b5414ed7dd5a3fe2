// Pointer events: clicks, what is on top, hover, and the world still seeing input.
#include <functional>
#include <string>
#include <vector>

#include "ui_fixture.h"

using namespace uitest;

namespace {

// Drives a mouse and fingers over canvases and checks which widget reacts: clicks, stacking, hover
// and what listeners a copied widget has. Input is queued on the app and takes effect when a frame
// runs, so presses and releases are normally put in separate frames. A table covers the ways a
// click can succeed or fail, and the later tests place overlapping widgets so that one screen
// point has several candidates. Another test shows that a component in the world still sees a
// press the UI has used.
constexpr Vec2 kInside{960, 540};   // the middle of a 200 x 100 button centred on 1920 x 1080
constexpr Vec2 kOutside{100, 100};

// What disables the button: its own flag, or a canvas group on the panel above it.
enum class Lock { None, Button, Group };
enum class Via { Mouse, MouseTap, Finger };

// The expected visual state is not stored but worked out from the other fields. A MouseTap case
// moves the pointer only to press, while that calculation reads release, so such a case must use
// the same point for both.
struct ClickCase {
  const char* name;
  Via via;
  Vec2 press, release;
  Lock lock;
  int clicks;
};

const ClickCase kClickCases[] = {
    {"press and release inside", Via::Mouse, kInside, kInside, Lock::None, 1},
    {"release outside", Via::Mouse, kInside, kOutside, Lock::None, 0},
    {"press outside, release inside", Via::Mouse, kOutside, kInside, Lock::None, 0},
    {"down and up within one frame", Via::MouseTap, kInside, kInside, Lock::None, 1},
    {"finger lifted inside", Via::Finger, kInside, kInside, Lock::None, 1},
    {"finger lifted outside", Via::Finger, kInside, kOutside, Lock::None, 0},
    {"button not interactable", Via::Mouse, kInside, kInside, Lock::Button, 0},
    {"canvas group not interactable", Via::Mouse, kInside, kInside, Lock::Group, 0},
};

}  // namespace

TEST_F(Ui, ClickNeedsPressAndReleaseOverAnInteractableButton) {
  full_hd();
  for (const ClickCase& c : kClickCases) {
    Object& cv = canvas();
    Object& panel = rect(cv, "panel", {600, 400});
    // The button's listener keeps a reference to this counter, which lives for one pass of the
    // loop; the canvas is therefore destroyed before the pass ends.
    int clicks = 0;
    UiButton& b = button(panel, "确认", {200, 100}, {0, 0}, clicks);
    if (c.lock == Lock::Button) b.interactable = false;
    if (c.lock == Lock::Group) panel.add<CanvasGroup>()->interactable = false;
    // Takes the mouse off the button, where the previous case may have left it. Otherwise a finger
    // case could end in Hover because of the mouse.
    move_to({5, 5});
    switch (c.via) {
      case Via::Mouse:
        press_at(c.press);
        release_at(c.release);
        break;
      case Via::MouseTap:
        app.mouse_move(c.press);
        app.tap(Key::Mouse0);
        app.run_frames(1);
        break;
      case Via::Finger:
        // The finger goes down in one frame and lifts in the next, under the same id so that both
        // belong to one touch.
        app.touch(3, c.press, true, false);
        app.run_frames(1);
        app.touch(3, c.release, false, true);
        app.run_frames(1);
        break;
    }
    app.run_frames(1);
    EXPECT_EQ(clicks, c.clicks) << c.name;
    // A mouse keeps hovering after its release, but a lifted finger leaves nothing behind. A press
    // outside with release inside thus ends in Hover even though no click was counted.
    const bool mouse_left_on_it = c.via != Via::Finger && c.release == kInside;
    const UiSelectable::State want = c.lock != Lock::None ? UiSelectable::State::Disabled
                                     : mouse_left_on_it   ? UiSelectable::State::Hover
                                                          : UiSelectable::State::Normal;
    EXPECT_EQ(b.state(), want) << c.name;
    e.destroy(&cv);
    // Runs a frame after the destroy so that the next case's button, at the same place, does not
    // compete with this one.
    app.run_frames(1);
  }
}

TEST_F(Ui, TopmostTargetTakesThePointer) {
  full_hd();
  std::vector<std::string> got;
  // Adds a listener beside the counting one from the fixture. The name is captured by copy because
  // the parameter is gone when the click arrives.
  auto watch = [&](UiButton& b, std::string name) { b.on_click.add(&b, [&got, name] { got.push_back(name); }); };
  auto click_names = [&](Vec2 p) {
    got.clear();
    click_at(p);
    return got;
  };
  int unused = 0;

  Object& low = canvas(5, "低层");  // created first, drawn last: higher sorting order
  Object& high = canvas(0, "高层");
  UiButton& under = button(low, "下", {200, 100}, {0, 0}, unused);
  UiButton& over = button(low, "上", {200, 100}, {50, 0}, unused);  // later sibling: on top
  // The three buttons span x 860 to 1060, 910 to 1110 and 810 to 1010. So x = 1000 hits all of
  // them, while x = 880 hits just the first and the third.
  UiButton& other = button(high, "别层", {200, 100}, {-50, 0}, unused);
  watch(under, "下");
  watch(over, "上");
  watch(other, "别层");

  EXPECT_EQ(click_names({1000, 540}), std::vector<std::string>{"上"}) << "later sibling over earlier";
  EXPECT_EQ(click_names({880, 540}), std::vector<std::string>{"下"}) << "canvas 5 over canvas 0";
  low.get<UiCanvas>()->sorting_order = -1;
  EXPECT_EQ(click_names({880, 540}), std::vector<std::string>{"别层"}) << "canvas 0 over canvas -1";
  low.get<UiCanvas>()->sorting_order = 5;

  // A label over the button does not take the pointer; an image does.
  Object& label = rect(over.object(), "文字", {200, 100});
  label.add<UiText>()->text = "开始";
  EXPECT_EQ(click_names({1000, 540}), std::vector<std::string>{"上"}) << "label on the button";
  Object& cover = rect(low, "遮挡", {400, 200});
  // Has no listener of its own, yet it covers (760, 440) to (1160, 640) and takes the click from
  // everything beneath.
  cover.add<UiImage>();
  EXPECT_EQ(click_names({1000, 540}), std::vector<std::string>{}) << "image over both";
  // The lambda moves the pointer and runs a frame before asking, so the answer belongs to the new
  // position.
  EXPECT_TRUE([&] { move_to({1000, 540}); return ui::pointer_over_ui(); }());
  cover.add<CanvasGroup>()->blocks_raycasts = false;
  EXPECT_EQ(click_names({1000, 540}), std::vector<std::string>{"上"}) << "group that lets raycasts through";
  over.object().set_active(false);
  // With the upper button inactive, x = 1000 still lies within the earlier sibling, which ends at
  // 1060.
  EXPECT_EQ(click_names({1000, 540}), std::vector<std::string>{"下"}) << "inactive button";

  move_to({20, 20});
  EXPECT_FALSE(ui::pointer_over_ui());
}

namespace {
// Game code that clicks into the world, like the mouse crate pick.
class WorldClick : public Comp<WorldClick> {
 public:
  int presses = 0;
  bool over_ui = false;
  void on_frame() override {
    if (input().mouse_pressed(0)) {
      ++presses;
      // Sampled in the frame of the press, so the UI must already know what is under the pointer
      // when components run.
      over_ui = ui::pointer_over_ui();
    }
  }
};
}  // namespace

TEST_F(Ui, UiLeavesTheWorldsInputAlone) {
  full_hd();
  Object& cv = canvas();
  int clicks = 0;
  button(cv, "b", {200, 100}, {0, 0}, clicks);
  auto* world = e.create("world").add<WorldClick>();
  press_at(kInside);
  release_at(kInside);
  EXPECT_EQ(clicks, 1);
  // The button's click does not consume the mouse press. World code sees it once and has to ask
  // whether the pointer is over the UI.
  EXPECT_EQ(world->presses, 1);
  EXPECT_TRUE(world->over_ui);
}

TEST_F(Ui, HoverEntersAndExitsOncePerVisit) {
  full_hd();
  Object& cv = canvas();
  Object& slot = rect(cv, "格子", {200, 200});
  slot.add<UiImage>();
  Object& icon = rect(slot, "图标", {100, 100});
  icon.add<UiImage>();
  // Listens on the slot alone; the icon above it is a child, so entering the icon must not count
  // as leaving the slot.
  auto* hover = slot.add<UiHover>();
  std::vector<std::string> log;
  hover->on_enter.add(&log, [&log] { log.push_back("enter"); });
  hover->on_exit.add(&log, [&log] { log.push_back("exit"); });

  move_to({100, 100});
  EXPECT_TRUE(log.empty());
  move_to({880, 480});  // on the slot
  EXPECT_EQ(log, (std::vector<std::string>{"enter"}));
  move_to({960, 540});  // on the icon, still inside the slot
  move_to({970, 550});
  app.run_frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"enter"}));
  move_to({100, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));

  // Mouse and finger on it together: one visit.
  log.clear();
  move_to({960, 540});
  // At x = 900 the finger is on the slot but just left of the icon, which starts at 910.
  app.touch(7, {900, 500}, true, false);
  app.run_frames(1);
  // The mouse leaves while the finger stays, so no exit is due until the finger lifts.
  move_to({100, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"enter"}));
  app.touch(7, {900, 500}, false, true);
  app.run_frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(Ui, CopiedWidgetsStartWithoutListeners) {
  full_hd();
  Object& cv = canvas();
  int original = 0, copy = 0;
  UiButton& b = button(cv, "原", {200, 100}, {0, 0}, original);
  // Had the copy kept the counting listener, the first click would also have raised original.
  Object* c = e.instantiate(b.object(), &cv);
  c->get<UiButton>()->on_click.add(&copy, [&copy] { ++copy; });
  click_at(kInside);  // the copy lies on top of the original
  EXPECT_EQ(original, 0);
  EXPECT_EQ(copy, 1);
  // Uncovers the original, whose own listener must still work after the cloning.
  c->set_active(false);
  click_at(kInside);
  EXPECT_EQ(original, 1);
  EXPECT_EQ(copy, 1);
}
