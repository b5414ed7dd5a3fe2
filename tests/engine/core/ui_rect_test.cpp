// Where widgets land on screen: anchors, pivots and sizes under the canvas
// scale, hand moves, resolution changes and templates.
#include "ui_fixture.h"

using namespace uitest;

namespace {

// Checks the screen rectangles that come from anchors, pivot, size and anchored position once the
// canvas scale is applied. Coordinates start at the bottom left with y upwards, and layout values
// are in reference pixels, which the canvas turns into screen pixels. The table runs at two
// resolutions with a fresh engine each time, and the later tests change one thing after layout,
// such as a position or the resolution, and measure again. The last ones cover templates and
// containers that have no rectangle.
struct AnchorCase {
  const char* name;
  Vec2 anchor_min, anchor_max, pivot, size, pos;
  bool in_panel;  // inside a 400 x 300 panel centred on the canvas
  ScreenRect at_1080p, at_720p;
};

// For the top-right corner the pivot lies at (1920 - 20, 1080 - 10) = (1900, 1070), and taking off
// the size gives (1600, 990); 720p multiplies by 2/3. Where the anchors differ, size is added to
// the span between them, so 1920 - 40 = 1880 for the inset case.
const AnchorCase kAnchorCases[] = {
    {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0}, false,
     {860, 490, 200, 100}, {573.333f, 326.667f, 133.333f, 66.667f}},
    {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {300, 80}, {-20, -10}, false,
     {1600, 990, 300, 80}, {1066.667f, 660, 200, 53.333f}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {30, 40}, false,
     {30, 40, 100, 50}, {20, 26.667f, 66.667f, 33.333f}},
    {"stretched with a 20 px inset", {0, 0}, {1, 1}, {.5f, .5f}, {-40, -40}, {0, 0}, false,
     {20, 20, 1880, 1040}, {13.333f, 13.333f, 1253.333f, 693.333f}},
    {"bottom bar", {0, 0}, {1, 0}, {.5f, 0}, {0, 120}, {0, 10}, false,
     {0, 10, 1920, 120}, {0, 6.667f, 1280, 80}},
    {"panel's top-left", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10}, true,
     {770, 630, 100, 50}, {513.333f, 420, 66.667f, 33.333f}},
    {"panel's right half", {.5f, 0}, {1, 1}, {0, .5f}, {0, 0}, {0, 0}, true,
     {960, 390, 200, 300}, {640, 260, 133.333f, 200}},
};

}  // namespace

TEST(UiRect, AnchoringAndCanvasScaleGiveTheScreenRect) {
  for (const AnchorCase& c : kAnchorCases) {
    for (bool hd : {true, false}) {
      HeadlessApp local;
      if (hd) local.platform().set_resolution(1920, 1080, false);
      Engine& en = local.engine();
      Object& cv = en.create("Canvas");
      cv.add<UiCanvas>();
      Object* parent = &cv;
      if (c.in_panel) {
        parent = &en.create("panel", &cv);
        // Sets the size alone and relies on the default anchors and pivot being central, which
        // puts the panel at (760, 390) to (1160, 690) at 1080p.
        parent->add<UiRect>()->size = {400, 300};
      }
      Object& w = en.create("w", parent);
      auto* r = w.add<UiRect>();
      r->set_anchors(c.anchor_min, c.anchor_max);
      r->pivot = c.pivot;
      r->size = c.size;
      r->set_anchored_position(c.pos);
      local.run_frames(1);
      expect_rect(r->screen_rect(), hd ? c.at_1080p : c.at_720p, std::string(c.name) + (hd ? " 1080p" : " 720p"));
    }
  }
}

TEST_F(Ui, BelowACanvasWorldPositionsAreScreenPixels) {
  Object& cv = canvas();
  Object& panel = rect(cv, "panel", {200, 100}, {0, 0}, {1, 1}, {1, 1});
  Object& item = rect(panel, "item", {40, 40});
  app.run_frames(1);
  // The pivot of the panel is the screen's top-right corner; the item sits in its middle.
  EXPECT_NEAR(panel.position().x, 1280, 0.01f);
  EXPECT_NEAR(panel.position().y, 720, 0.01f);
  // The panel covers 133.333 x 66.667 pixels down and left from the corner, so its middle is about
  // (1213.33, 686.67).
  Vec2 mid = panel.get<UiRect>()->screen_rect().center();
  EXPECT_NEAR(item.position().x, mid.x, 0.01f);
  EXPECT_NEAR(item.position().y, mid.y, 0.01f);

  // A panel moved to a screen point by its world position stays there.
  item.set_position(Vec2{100, 200});
  // Two frames show that a later layout pass does not pull the item back to its old anchored
  // place.
  app.run_frames(2);
  expect_rect(item.get<UiRect>()->screen_rect(), {100 - 13.333f, 200 - 13.333f, 26.667f, 26.667f}, "moved item");
}

TEST_F(Ui, LocalPositionMovesTheWidgetAndBecomesItsAnchoredPosition) {
  full_hd();
  Object& cv = canvas();
  // Right edge 1920 - 20 and top edge 1080 - 10, less the size 300 x 200, give the lower left
  // corner (1600, 870).
  Object& panel = rect(cv, "panel", {300, 200}, {-20, -10}, {1, 1}, {1, 1});
  auto* r = panel.get<UiRect>();
  app.run_frames(1);
  expect_rect(r->screen_rect(), {1600, 870, 300, 200}, "shown");

  panel.set_local_position({5000, 5000, 0});  // hidden the way the game hides panels
  app.run_frames(1);
  EXPECT_GT(r->screen_rect().x, 1920.0f);
  EXPECT_GT(r->screen_rect().y, 1080.0f);

  // Writing the anchored position overrides the earlier hand move, so the panel returns to its
  // corner.
  r->set_anchored_position({-20, -10});
  app.run_frames(1);
  expect_rect(r->screen_rect(), {1600, 870, 300, 200}, "shown again");
  EXPECT_EQ(r->anchored_position(), (Vec2{-20, -10}));
}

TEST_F(Ui, NewResolutionKeepsWidgetsOnTheirAnchors) {
  Object& cv = canvas();
  auto* corner = rect(cv, "corner", {300, 80}, {-20, -10}, {1, 1}, {1, 1}).get<UiRect>();
  auto* centre = rect(cv, "centre", {200, 100}).get<UiRect>();
  app.run_frames(1);
  screen::set_resolution(800, 480, true);
  app.run_frames(1);
  // The canvas matches height at first, so one reference pixel becomes 480 / 1080, about 0.444
  // screen pixels.
  const float s = 480.0f / 1080.0f;
  // 320 is the width 300 plus the 20 offset, and 90 is the height 80 plus the 10 offset, both
  // measured from the top-right corner.
  expect_rect(corner->screen_rect(), {800 - 320 * s, 480 - 90 * s, 300 * s, 80 * s}, "corner");
  expect_rect(centre->screen_rect(), {400 - 100 * s, 240 - 50 * s, 200 * s, 100 * s}, "centre");
  // The offset is kept in reference pixels, so a new resolution must not be mistaken for a hand
  // move and written back.
  EXPECT_EQ(corner->anchored_position(), (Vec2{-20, -10}));

  // Width adaptation: the canvas is always 1920 reference pixels wide.
  cv.get<UiCanvas>()->scaling = UiCanvas::Scaling::MatchWidth;
  app.run_frames(1);
  // 800 / 1920 is about 0.417. The corner's expected rectangle uses the same offsets as before,
  // with this factor in place of the height one.
  const float w = 800.0f / 1920.0f;
  expect_rect(corner->screen_rect(), {800 - 320 * w, 480 - 90 * w, 300 * w, 80 * w}, "corner, width matched");
  EXPECT_FLOAT_EQ(cv.get<UiCanvas>()->scale_factor(), w);
}

TEST_F(Ui, TemplatesKeepTheirAnchoringUnlessPlacedElsewhere) {
  full_hd();
  define_template("测试/UI/角落面板", [](Builder& b) {
    auto* r = b.root().add<UiRect>();
    r->set_anchors({1, 1}, {1, 1});
    r->pivot = {1, 1};
    r->size = {300, 80};
    r->set_anchored_position({-20, -10});
    Object& label = b.child(b.root(), "label");
    // Stretching gives the label the root's whole rectangle, so the checks below expect identical
    // numbers for parent and child.
    label.add<UiRect>()->stretch();
  });
  Object& cv = canvas();
  Object* tpl = e.load("测试/UI/角落面板");
  ASSERT_NE(tpl, nullptr);

  Object* a = e.instantiate(*tpl, &cv);
  // Placed inside instantiate, before any frame.
  expect_rect(a->get<UiRect>()->screen_rect(), {1600, 990, 300, 80}, "template at its own place");
  expect_rect(a->child(0)->get<UiRect>()->screen_rect(), {1600, 990, 300, 80}, "its stretched child");

  // An explicit position places the pivot, here the top-right corner, at (500, 400). The rectangle
  // therefore starts at (500 - 300, 400 - 80) = (200, 320), and the template's own offset is not
  // used.
  Object* b = e.instantiate(*tpl, {500, 400, 0}, 0, &cv);
  app.run_frames(1);
  expect_rect(b->get<UiRect>()->screen_rect(), {200, 320, 300, 80}, "template given a screen point");
  expect_rect(b->child(0)->get<UiRect>()->screen_rect(), {200, 320, 300, 80}, "its child follows");
}

TEST_F(Ui, ObjectWithoutRectHasItsParentsRectangle) {
  full_hd();
  Object& cv = canvas();
  Object& panel = rect(cv, "panel", {400, 300});
  Object& group = e.create("group", &panel);  // a plain container
  group.set_local_position({50, 0, 0});
  Object& inner = e.create("inner", &group);
  auto* r = inner.add<UiRect>();
  r->stretch();
  app.run_frames(1);
  // The container takes over the panel's 400 x 300 at (760, 390), and its local move of 50 shifts
  // that to x = 810.
  expect_rect(r->screen_rect(), {810, 390, 400, 300}, "stretched inside a plain container");
  group.set_local_position({5000, 5000, 0});  // hiding the container hides what is in it
  app.run_frames(1);
  EXPECT_GT(r->screen_rect().x, 1920.0f);
}
