// The about panel in a real window at three sizes: the credits show over the
// menu and its sample icons (SVGs rasterised by the windowed backend) draw in
// their tier colours. The screenshots stay in the build folder for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/content.h"
#include "content/scenes/关于面板.h"
#include "engine/core/engine.h"
#include "engine/sdl/sdl_platform.h"
#include "game/ui/界面构建.h"
#include "tests/game/core/运行重置守卫.h"
#include "窗口测试.h"

namespace {


TEST(关于面板画面, TheCreditsAndTheirIconsDrawAtEverySize) {
  if (!窗口测试::有显示()) GTEST_SKIP() << "no display";
  namespace fs = std::filesystem;
  const fs::path shots = STEELSWARM_SCREENSHOT_DIR;
  fs::create_directories(shots);
  struct 尺寸 {
    int w, h;
  };
  for (尺寸 z : {尺寸{800, 480}, 尺寸{1280, 720}, 尺寸{1920, 1080}}) {
    const std::string 名 = std::to_string(z.w) + "x" + std::to_string(z.h);
    SCOPED_TRACE(名);
    运行重置守卫 守卫;
    const fs::path dir = fs::path(testing::TempDir()) / ("关于面板画面_" + 名);
    fs::create_directories(dir);
    const fs::path file = shots / ("关于面板_" + 名 + ".png");
    fs::remove(file);

    eng::SdlOptions o = 窗口测试::选项("about panel", z.w, z.h, dir / "data");
    eng::SdlPlatform platform(o);
    {
      eng::Engine engine(platform, 1);
      eng::Object& 画布 = 界面::画布("Canvas");
      界面::图片(画布, "背景", 界面::中心, {0, 0}, {1920, 1080}, 界面::颜色::背景);
      content::放置关于面板(画布);
      engine.frame();
      content::打开关于面板();
      for (int i = 0; i < 3; ++i) engine.frame();
      ASSERT_TRUE(platform.screenshot(file));
      EXPECT_EQ(platform.stats().textures_missing, 0);
      EXPECT_GE(platform.stats().textures_loaded, 4);
    }

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, z.w);
    EXPECT_EQ(s->h, z.h);
    // The menu is grey and its title gold; green, blue and purple come only from
    // the icon tiles.
    int 彩色 = 0, 亮 = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
        彩色 += p[1] > p[0] + 40 || p[2] > p[0] + 40;
        亮 += std::min({p[0], p[1], p[2]}) > 200;
      }
    SDL_FreeSurface(s);
    EXPECT_GT(彩色, z.w * z.h / 500) << "the icon tiles show";
    EXPECT_GT(亮, z.w * z.h / 1000) << "the credits show";
  }
}

}  // namespace
