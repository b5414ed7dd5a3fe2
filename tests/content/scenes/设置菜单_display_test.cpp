// The settings menu in a real window at 1280 × 720: it opens over the run's
// canvas and draws its title, rows and buttons. The screenshot stays in the
// build folder for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "content/content.h"
#include "content/scenes/面板.h"
#include "engine/core/engine.h"
#include "engine/sdl/sdl_platform.h"
#include "game/core/附加设置.h"
#include "game/core/游戏设置.h"
#include "game/ui/UI管理.h"
#include "game/ui/界面构建.h"
#include "game/ui/设置菜单.h"
#include "tests/game/core/运行重置守卫.h"
#include "窗口测试.h"

namespace {


struct Rgb {
  int r, g, b;
};

Rgb 像素(SDL_Surface* s, int x, int y_up) {
  const int y = s->h - 1 - y_up;
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
  return {p[0], p[1], p[2]};
}

TEST(设置菜单画面, TheMenuDrawsAt1280x720) {
  if (!窗口测试::有显示()) GTEST_SKIP() << "no display";
  // Whatever an earlier test left open is no panel of this window.
  运行重置守卫 守卫;
  namespace fs = std::filesystem;
  fs::path dir = fs::path(testing::TempDir()) / "设置菜单画面";
  fs::create_directories(dir);
  fs::path shots = STEELSWARM_SCREENSHOT_DIR;
  fs::create_directories(shots);
  fs::path file = shots / "设置菜单_1280x720.png";
  fs::remove(file);

  eng::SdlOptions o = 窗口测试::选项("settings menu", 1280, 720, dir / "data");
  eng::SdlPlatform platform(o);
  {
    eng::Engine engine(platform, 1);
    eng::Object& 画布 = 界面::画布("Canvas");
    界面::图片(画布, "背景", 界面::中心, {0, 0}, {1920, 1080}, 界面::颜色::背景);
    content::放置面板(画布);
    engine.frame();
    ASSERT_NE(设置菜单::脚本.get(), nullptr);
    设置菜单::脚本->打开UI();
    // The panel opens over 0.2 s of real time.
    for (int i = 0; i < 600 && engine.time().unscaled_now() < 0.6; ++i) engine.frame();
    ASSERT_TRUE(platform.screenshot(file));
    UI管理::关闭UI界面();
  }

  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 1280);
  EXPECT_EQ(s->h, 720);

  // Not blank: many colours, light text inside the panel, and the panel
  // itself differs from the background beside it.
  std::set<int> colours;
  int light = 0;
  for (int y = 0; y < s->h; y += 2)
    for (int x = 0; x < s->w; x += 2) {
      Rgb c = 像素(s, x, y);
      colours.insert(c.r << 16 | c.g << 8 | c.b);
      if (x > 300 && x < 980 && c.r > 200 && c.g > 200 && c.b > 200) ++light;
    }
  EXPECT_GT(colours.size(), 50u);
  EXPECT_GT(light, 500) << "the labels and values show";
  Rgb 外 = 像素(s, 40, 360), 内 = 像素(s, 640, 360);
  EXPECT_NE(外.r << 16 | 外.g << 8 | 外.b, 内.r << 16 | 内.g << 8 | 内.b);
  SDL_FreeSurface(s);
}

}  // namespace
