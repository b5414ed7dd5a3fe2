// The item bar, its tooltip and the slot bar in a real window during an
// endless run, at 800 × 480, 1280 × 720 and 1920 × 1080: a few passive items
// held, turrets in the slot bar, the management panel open and the pointer
// over an item; then the codex. The screenshots stay in the build folder for
// a look.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/sdl/sdl_platform.h"
#include "game/core/道具解锁.h"
#include "game/items/被动道具.h"
#include "game/player/玩家属性.h"
#include "game/player/玩家状态.h"
#include "game/ui/UI管理.h"
#include "game/ui/左道具.h"
#include "tests/game/core/运行重置守卫.h"
#include "窗口测试.h"

namespace {



// Draws the item bar with its tooltip, then the codex, in a real window at three sizes, and counts
// near-white pixels in the saved screenshots to see that text was drawn. Each size gets its own
// platform and engine, which run until the endless mode is loaded before items are granted and
// panels opened. Counting happens after the engine is gone, from the files alone. A file that
// cannot be loaded counts as -1 and so fails the check for more than 50.
int 亮像素(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return -1;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(loaded);
  int n = 0;
  for (int y = 0; y < s->h; y += 2)
    for (int x = 0; x < s->w; x += 2) {
      // Rows are stepped by pitch because SDL may pad them beyond 3 bytes times the width.
      const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
      n += p[0] > 200 && p[1] > 200 && p[2] > 200;
    }
  SDL_FreeSurface(s);
  return n;
}

TEST(道具显示画面, TheItemBarTooltipSlotBarAndCodexDrawAtEveryResolution) {
  if (!窗口测试::有显示()) GTEST_SKIP() << "no display";
  namespace fs = std::filesystem;
  const fs::path shots = STEELSWARM_SCREENSHOT_DIR;
  fs::create_directories(shots);
  for (auto [w, h] : {std::pair{800, 480}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    运行重置守卫 守卫;
    const std::string 尺寸 = std::to_string(w) + "x" + std::to_string(h);
    const fs::path dir = fs::path(testing::TempDir()) / ("道具显示画面_" + 尺寸);
    eng::SdlOptions o = 窗口测试::选项("item bar", w, h, dir / "data");
    eng::SdlPlatform platform(o);
    const fs::path 栏图 = shots / ("道具栏_" + 尺寸 + ".png");
    const fs::path 图鉴图 = shots / ("道具图鉴_" + 尺寸 + ".png");
    {
      eng::Engine engine(platform, 1);
      content::RunSettings rs;
      rs.offline = true;
      rs.mode = 1;
      content::apply_run_settings(rs);
      content::register_all();
      ASSERT_TRUE(engine.load_scene(0));
      // The start scene has to lead to the endless mode by itself. The cap of 300 frames turns a
      // run that never gets there into a failed assert instead of a hang.
      for (int i = 0; i < 300 && engine.scene_name() != "无尽模式"; ++i) engine.frame();
      ASSERT_EQ(engine.scene_name(), "无尽模式");
      窗口测试::等待(engine, 0.2);
      for (auto [id, n] : {std::pair{10001, 3}, std::pair{10002, 1}, std::pair{10206, 2}, std::pair{10218, 12},
                           std::pair{10501, 1}, std::pair{10219, 5}})
        玩家状态::道具数量变化(id, n);
      玩家状态::道具数量变化(11, 1);  // found turrets read in full in the codex
      玩家状态::道具数量变化(21, 1);
      玩家属性::道具组[0] = 炮台属性类{11, 0};
      玩家属性::道具组[1] = 炮台属性类{201, 0};
      UI管理::打开UI界面(engine.find("Canvas/UI/界面"));
      窗口测试::等待(engine, 0.6);
      eng::Object* 推进器 = engine.find("Canvas/UI/界面/道具显示/被动道具/推进器");
      ASSERT_NE(推进器, nullptr);
      // The hover handler is called directly, so the tooltip does not depend on where the
      // desktop's real pointer is.
      推进器->get<被动道具>()->指针进入();
      窗口测试::等待(engine, 0.1);
      ASSERT_TRUE(platform.screenshot(栏图));

      UI管理::关闭UI界面();
      eng::Object* 图鉴 = engine.find("Canvas/道具图鉴");
      ASSERT_NE(图鉴, nullptr);
      UI管理::打开UI界面(图鉴);
      图鉴->get<左道具>()->显示();
      窗口测试::等待(engine, 0.6);
      ASSERT_TRUE(platform.screenshot(图鉴图));
      UI管理::关闭UI界面();
      // Puts the default run settings back, so the offline endless choice does not carry over into
      // later tests.
      content::apply_run_settings({});
    }
    EXPECT_GT(亮像素(栏图), 50) << "the labels and figures show";
    EXPECT_GT(亮像素(图鉴图), 50);
  }
}

}  // namespace
