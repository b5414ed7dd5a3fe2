// The map's buildings in a real window: one of every building kind in a row
// above the player's vehicle in the test scene at 1280 × 720. The row shows
// the enemies' reds and purples and no steel blue, so a building reads as a
// foe at a glance. The screenshot stays in the build folder for a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "content/content.h"
#include "content/templates/地图建筑.h"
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

TEST(地图建筑画面, EveryBuildingKindWearsTheEnemiesColours) {
  if (!窗口测试::有显示()) GTEST_SKIP() << "no display";
  namespace fs = std::filesystem;
  const fs::path shots = STEELSWARM_SCREENSHOT_DIR;
  fs::create_directories(shots);
  运行重置守卫 守卫;
  eng::SdlOptions o = 窗口测试::选项("buildings", 1280, 720, fs::path(testing::TempDir()) / "地图建筑画面" / "data");
  eng::SdlPlatform platform(o);
  const fs::path 图 = shots / "地图建筑_1280x720.png";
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
    // One of each kind, by name, from the sets.
    std::set<std::string> 已放;
    float x = -9;
    for (const content::建筑群模板& t : content::全部建筑群()) {
      const eng::Object* set = eng::load(t.路径);
      ASSERT_NE(set, nullptr) << t.路径;
      for (const auto& r : set->children()) {
        const eng::Object* b = r.get();
        if (!b || !已放.insert(b->name).second) continue;
        ASSERT_NE(engine.instantiate(*b, eng::Vec3{x, 6, 0}, 0, nullptr), nullptr);
        x += 4.2f;
      }
    }
    EXPECT_EQ(已放.size(), 6u);
    窗口测试::等待(engine, 0.15);
    ASSERT_TRUE(platform.screenshot(图));
    content::apply_run_settings({});
  }
  const 色数 上 = 数色(图, 60, 260);
  EXPECT_GT(上.敌方, 2000) << "the buildings' reds and purples";
  EXPECT_LT(上.我方, 上.敌方 / 20) << "and hardly any steel blue among them";
}

}  // namespace
