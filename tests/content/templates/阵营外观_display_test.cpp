// Friend and foe in a real window: every enemy kind in a row above the
// player's vehicle and every vehicle in a row below it, in the test scene at
// 1280 × 720. Above, the enemies' reds and purples show and no steel blue;
// below, the vehicles' blues and teals and no enemy red. The screenshot stays
// in the build folder for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/content.h"
#include "content/templates/机型.h"
#include "content/templates/阵营配色.h"
#include "engine/core/engine.h"
#include "engine/sdl/sdl_platform.h"
#include "tests/content/scenes/窗口测试.h"
#include "tests/game/core/运行重置守卫.h"

namespace {



struct 色数 {
  int 我方 = 0, 敌方 = 0;
};

/// Coloured pixels of each side's family in the rows [y0, y1) of the picture.
色数 数色(const std::filesystem::path& file, int y0, int y1) {
  色数 n;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return n;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  for (int y = y0; y < y1 && y < s->h; ++y)
    for (int x = s->w * 3 / 10; x < s->w * 4 / 5; ++x) {  // clear of the bars on the left and the debug panel
      const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
      const eng::Color c = eng::Color::rgb8(p[0], p[1], p[2]);
      if (std::max({c.r, c.g, c.b}) < 0.3f) continue;  // the ground and the outlines
      const content::色系 k = content::色系之(c);
      n.我方 += k == content::色系::我方;
      n.敌方 += k == content::色系::敌方;
    }
  SDL_FreeSurface(s);
  return n;
}

TEST(阵营外观画面, EnemiesAndVehiclesShowTheirSidesColours) {
  if (!窗口测试::有显示()) GTEST_SKIP() << "no display";
  namespace fs = std::filesystem;
  const fs::path shots = STEELSWARM_SCREENSHOT_DIR;
  fs::create_directories(shots);
  运行重置守卫 守卫;
  eng::SdlOptions o = 窗口测试::选项("sides", 1280, 720, fs::path(testing::TempDir()) / "阵营外观画面" / "data");
  eng::SdlPlatform platform(o);
  const fs::path 图 = shots / "阵营外观_1280x720.png";
  {
    eng::Engine engine(platform, 1);
    content::RunSettings rs;
    rs.offline = true;
    rs.mode = 3;
    content::apply_run_settings(rs);
    content::register_all();
    ASSERT_TRUE(engine.load_scene(0));
    for (int i = 0; i < 300 && engine.scene_name() != "测试模式"; ++i) engine.frame();
    ASSERT_EQ(engine.scene_name(), "测试模式");
    窗口测试::等待(engine, 0.3);
    const char* 敌人[] = {"敌人/飞机", "敌人/飞机_02", "敌人/坦克",  "敌人/投射手", "敌人/跟踪球",
                          "敌人/自爆虫", "敌人/冰球", "敌人/冰球_小", "敌人/吞噬者"};
    const char* 机型[] = {"战车", "战车-移动堡垒", "战机", "战机_风暴雨燕", "A1",
                          "A1-冠军的荣耀", "猎手", "坦克", "虫王", "飞碟"};
    float x = -7;
    for (const char* p : 敌人) {
      const eng::Object* t = eng::load(p);
      ASSERT_NE(t, nullptr) << p;
      ASSERT_NE(engine.instantiate(*t, eng::Vec3{x, 6.5f, 0}, 180, nullptr), nullptr);
      x += 2.3f;
    }
    x = -10;
    for (const char* n : 机型) {
      const eng::Object* t = eng::load(std::string(content::k机型路径) + n);
      ASSERT_NE(t, nullptr) << n;
      ASSERT_NE(engine.instantiate(*t, eng::Vec3{x, -5, 0}, 0, nullptr), nullptr);
      x += 2.2f;
    }
    窗口测试::等待(engine, 0.15);
    ASSERT_TRUE(platform.screenshot(图));
    content::apply_run_settings({});
  }
  const 色数 上 = 数色(图, 80, 250);
  const 色数 下 = 数色(图, 470, 720);
  EXPECT_GT(上.敌方, 2000) << "the enemies' reds and purples";
  EXPECT_LT(上.我方, 上.敌方 / 20) << "and hardly any steel blue among them";
  EXPECT_GT(下.我方, 2000) << "the vehicles' blues and teals";
  EXPECT_LT(下.敌方, 下.我方 / 20);
}

}  // namespace
