// The vehicle panel in a real window at 1280 × 720: the chosen vehicle's
// picture and the slot icons of its turret list are the committed SVG icons,
// drawn by the windowed backend. The screenshot stays in the build folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/content.h"
#include "content/scenes/选择机型面板.h"
#include "content/templates/机型.h"
#include "engine/core/engine.h"
#include "engine/sdl/sdl_platform.h"
#include "game/core/字典.h"
#include "game/core/文件保存与读取.h"
#include "game/ui/界面构建.h"
#include "game/ui/选择机型皮肤.h"
#include "tests/game/core/运行重置守卫.h"
#include "窗口测试.h"

namespace {


TEST(选择机型面板画面, TheVehicleAndItsSlotIconsDraw) {
  if (!窗口测试::有显示()) GTEST_SKIP() << "no display";
  运行重置守卫 守卫;
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(testing::TempDir()) / "选择机型面板画面";
  fs::create_directories(dir);
  const fs::path shots = STEELSWARM_SCREENSHOT_DIR;
  fs::create_directories(shots);
  const fs::path file = shots / "选择机型面板_1280x720.png";
  fs::remove(file);

  eng::SdlOptions o = 窗口测试::选项("vehicle panel", 1280, 720, dir / "data");
  eng::SdlPlatform platform(o);
  {
    eng::Engine engine(platform, 1);
    content::定义_机型();
    文件保存与读取::设置数据目录(platform.data_dir());
    字典::加载全部();
    eng::Object& 画布 = 界面::画布("Canvas");
    界面::图片(画布, "背景", 界面::中心, {0, 0}, {1920, 1080}, 界面::颜色::背景);
    content::放置选择机型面板(画布);
    engine.frame();
    ASSERT_NE(选择机型皮肤::脚本.get(), nullptr);
    选择机型皮肤::脚本->打开UI(401);
    for (int i = 0; i < 600 && engine.time().unscaled_now() < 0.6; ++i) engine.frame();
    ASSERT_TRUE(platform.screenshot(file));
    // The tank's picture and at least one slot kind's icon, none missing.
    EXPECT_GE(platform.stats().textures_loaded, 2);
    EXPECT_EQ(platform.stats().textures_missing, 0);
  }
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 1280);
  SDL_FreeSurface(loaded);
}

}  // namespace
