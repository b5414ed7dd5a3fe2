// Screen adaptation: the visible half-extents follow the screen's aspect and
// the orthographic size, a rectangle's width follows the aspect against
// 16:9, and a degenerate screen keeps the last values.
#include "game/ui/自适应分辨率.h"

#include <utility>

#include "engine/core/ui_widgets.h"
#include "../core/游戏测试夹具.h"

namespace {
struct 自适应测试 : 游戏测试 {};
}  // namespace

TEST_F(自适应测试, HalfExtentsFollowTheScreenAndTheSize) {
  struct Case {
    int w, h;
    float size;
    eng::Vec2 比例;
  };
  // y is the size and x is size × width / height: 1280×720 at 12 gives about 21.33, and portrait
  // 720×1280 at 16 gives 9.
  const Case cases[] = {{1920, 1080, 9, {16, 9}}, {1280, 720, 12, {12.0f * 16 / 9, 12}}, {1000, 1000, 5, {5, 5}},
                        {720, 1280, 16, {9, 16}}};
  for (const Case& c : cases) {
    e.camera().screen_w = c.w;
    e.camera().screen_h = c.h;
    e.camera().size = c.size;
    自适应分辨率::适配();
    EXPECT_NEAR(自适应分辨率::摄像机比例.x, c.比例.x, 1e-4f) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(自适应分辨率::摄像机比例.y, c.比例.y);
  }
}

TEST_F(自适应测试, ADegenerateScreenKeepsTheLastExtents) {
  // The height is the divisor of the aspect, so zero must leave the extents alone.
  e.camera().screen_h = 0;
  自适应分辨率::适配();
  EXPECT_EQ(自适应分辨率::摄像机比例, (eng::Vec2{12.0f * 16 / 9, 12})) << "the default view";
}

TEST_F(自适应测试, TheComponentAdaptsWhenTheScreenChanges) {
  e.camera().size = 10;
  e.create("画布").add<自适应分辨率>();
  EXPECT_NEAR(自适应分辨率::摄像机比例.x, 10.0f * 1280 / 720, 1e-4f) << "at creation";
  app.run_frames(1);
  // A square screen has aspect 1, so x drops from about 17.78 to the size itself, 10.
  app.platform().set_resolution(1000, 1000, false);
  app.run_frames(1);
  EXPECT_FLOAT_EQ(自适应分辨率::摄像机比例.x, 10);
  EXPECT_FLOAT_EQ(自适应分辨率::摄像机比例.y, 10);
}

TEST_F(自适应测试, ARectangleWidthFollowsTheAspectAgainstSixteenByNine) {
  struct Case {
    int w, h;
    float 宽;
  };
  // Built 800 wide on 16:9; the height stays 100. Narrower windows keep the width
  // (the canvas grows in height there).
  const Case cases[] = {{1920, 1080, 800}, {2400, 1080, 1000}, {1440, 1080, 800}, {1080, 1080, 800}};
  eng::Object& o = e.create("条");
  o.add<eng::UiRect>()->size = {800, 100};
  auto* a = o.add<自适应分辨率>();
  for (const Case& c : cases) {
    app.platform().set_resolution(c.w, c.h, false);
    app.run_frames(1);
    EXPECT_FLOAT_EQ(o.get<eng::UiRect>()->size.x, c.宽) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(o.get<eng::UiRect>()->size.y, 100);
  }
  EXPECT_EQ(a->当前大小, (eng::Vec2{800, 100})) << "the built size is remembered, not the stretched one";
}

TEST_F(自适应测试, AMinimisedWindowChangesNothing) {
  eng::Object& o = e.create("条");
  o.add<eng::UiRect>()->size = {800, 100};
  auto* a = o.add<自适应分辨率>();
  app.platform().set_resolution(2400, 1080, false);
  app.run_frames(1);
  const eng::Vec2 比例 = 自适应分辨率::摄像机比例;
  // The platform reports the window as it is; a minimised one reads zero here.
  for (auto [w, h] : {std::pair{1280, 0}, std::pair{0, 720}, std::pair{0, 0}}) {
    e.camera().screen_w = w;
    e.camera().screen_h = h;
    // Called by hand so that the component reads the zeros just written to the camera. The width
    // must stay at 1000, neither collapsing to 0 nor returning to 800.
    a->on_frame();
    EXPECT_FLOAT_EQ(o.get<eng::UiRect>()->size.x, 1000) << w << "x" << h;
    EXPECT_EQ(自适应分辨率::摄像机比例, 比例);
  }
}

TEST_F(自适应测试, ZoomingTheViewUpdatesTheExtents) {
  e.camera().size = 10;
  e.create("画布").add<自适应分辨率>();
  app.run_frames(1);
  // Only the size changes, so a component comparing just the screen dimensions would miss this.
  e.camera().size = 14;
  app.run_frames(1);
  EXPECT_FLOAT_EQ(自适应分辨率::摄像机比例.y, 14) << "spawners keep placing enemies outside the wider view";
  EXPECT_NEAR(自适应分辨率::摄像机比例.x, 14.0f * 1280 / 720, 1e-4f);
}
