// Full-screen rectangles at any aspect, and proportional ones; a zero-sized
// screen leaves them as they were.
#include "game/ui/屏幕比例调整.h"

#include "engine/core/ui_widgets.h"
#include "../core/游戏测试夹具.h"

namespace {

// Checks how listed rectangles follow the screen: one list takes the canvas size, the other is
// scaled in proportion from its starting size.
struct 屏幕比例调整测试 : 游戏测试 {
  eng::UiRect& 矩形(eng::Vec2 size) {
    eng::UiRect* r = e.create("矩形").add<eng::UiRect>();
    r->size = size;
    return *r;
  }
};

TEST_F(屏幕比例调整测试, RectanglesCoverTheCanvasOrKeepTheirProportions) {
  eng::UiRect& 全屏 = 矩形({10, 10});
  eng::UiRect& 图 = 矩形({400, 300});
  eng::Object& o = e.create("调整");
  o.set_active(false);
  auto* c = o.add<屏幕比例调整>();
  c->调整宽 = {eng::Ref<eng::UiRect>(&全屏)};
  c->调整宽高 = {eng::Ref<eng::UiRect>(&图)};
  o.set_active(true);
  struct Case {
    int w, h;
    eng::Vec2 全屏, 图;
  };
  const Case cases[] = {
      {1920, 1080, {1920, 1080}, {400, 300}},
      {2400, 1080, {2400, 1080}, {500, 375}},
      // Narrower than 16:9 the canvas keeps 1920 wide and grows in height: the
      // background still covers it, and the pictures keep their size.
      {1080, 1080, {1920, 1920}, {400, 300}},
      {800, 480, {1920, 1152}, {400, 300}},
  };
  for (const Case& k : cases) {
    app.platform().set_resolution(k.w, k.h, false);
    app.run_frames(1);
    EXPECT_EQ(全屏.size, k.全屏) << k.w << "x" << k.h;
    EXPECT_EQ(图.size, k.图) << k.w << "x" << k.h;
  }
}

TEST_F(屏幕比例调整测试, AZeroSizedScreenChangesNothing) {
  eng::UiRect& 全屏 = 矩形({10, 10});
  auto* c = e.create("调整").add<屏幕比例调整>();
  c->调整宽 = {eng::Ref<eng::UiRect>(&全屏)};
  c->on_frame();
  const eng::Vec2 之前 = 全屏.size;
  for (auto [w, h] : {std::pair{1280, 0}, std::pair{0, 720}}) {
    e.camera().screen_w = w;
    e.camera().screen_h = h;
    c->on_frame();
    EXPECT_EQ(全屏.size, 之前) << w << "x" << h;
  }
  eng::Vec2 v;
  EXPECT_FALSE(屏幕比例调整::画布大小(1280, 0, v));
}

}  // namespace
