// The camera half of screen adaptation: the visible half-extents follow the
// screen's aspect and the orthographic size, and a degenerate screen keeps
// the last ones.
#include "game/ui/自适应分辨率.h"
#include "../core/游戏测试夹具.h"

namespace {
struct 自适应测试 : 游戏测试 {
  ~自适应测试() override { 自适应分辨率::重置为初始值(); }
};
}  // namespace

TEST_F(自适应测试, HalfExtentsFollowTheScreenAndTheSize) {
  struct Case {
    int w, h;
    float size;
    eng::Vec2 比例;
  };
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
  e.camera().screen_h = 0;
  自适应分辨率::适配();
  EXPECT_EQ(自适应分辨率::摄像机比例, (eng::Vec2{12.0f * 16 / 9, 12})) << "the default view";
}

TEST_F(自适应测试, TheComponentAdaptsWhenTheScreenChanges) {
  e.camera().size = 10;
  e.create("画布").add<自适应分辨率>();
  EXPECT_NEAR(自适应分辨率::摄像机比例.x, 10.0f * 1280 / 720, 1e-4f) << "at creation";
  app.run_frames(1);
  app.platform().set_resolution(1000, 1000, false);
  app.run_frames(1);
  EXPECT_FLOAT_EQ(自适应分辨率::摄像机比例.x, 10);
  EXPECT_FLOAT_EQ(自适应分辨率::摄像机比例.y, 10);
}
