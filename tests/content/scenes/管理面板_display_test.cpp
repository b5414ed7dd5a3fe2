// The management panel of a real endless run in a window at 800 × 480,
// 1280 × 720 and 1920 × 1080: holding turrets and items, with the merge menu
// open on a target, every part sits inside the screen and clear of the
// others. The screenshots stay in the build folder for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "engine/sdl/sdl_platform.h"
#include "game/combat/武器槽.h"
#include "game/player/玩家状态.h"
#include "game/ui/武器槽显示.h"
#include "game/ui/UI管理.h"
#include "game/ui/武器列表.h"
#include "game/ui/道具升级菜单.h"
#include "tests/game/core/运行重置守卫.h"
#include "窗口测试.h"

namespace {


bool 相交(const eng::ScreenRect& a, const eng::ScreenRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool 包含(const eng::ScreenRect& 外, const eng::ScreenRect& 内) {
  return 内.x >= 外.x - 0.5f && 内.y >= 外.y - 0.5f && 内.x + 内.w <= 外.x + 外.w + 0.5f &&
         内.y + 内.h <= 外.y + 外.h + 0.5f;
}

struct 尺寸 {
  int w, h;
};

class 管理面板画面 : public ::testing::TestWithParam<尺寸> {};

TEST_P(管理面板画面, ThePartsFitTheScreenAndKeepApart) {
  if (!窗口测试::有显示()) GTEST_SKIP() << "no display";
  运行重置守卫 守卫;
  const 尺寸 s = GetParam();
  namespace fs = std::filesystem;
  const std::string 名 = std::to_string(s.w) + "x" + std::to_string(s.h);
  fs::path dir = fs::path(testing::TempDir()) / ("管理面板画面_" + 名);
  fs::create_directories(dir);
  fs::path shots = STEELSWARM_SCREENSHOT_DIR;
  fs::create_directories(shots);
  fs::path file = shots / ("管理面板_" + 名 + ".png");
  fs::remove(file);

  content::RunSettings rs;
  rs.offline = true;
  rs.mode = 1;
  content::apply_run_settings(rs);
  content::register_all();
  eng::SdlOptions o = 窗口测试::选项("management panel", s.w, s.h, dir / "data");
  eng::SdlPlatform platform(o);
  {
    eng::Engine engine(platform, 1);
    ASSERT_TRUE(engine.load_scene(0));
    for (int i = 0; i < 400 && engine.scene_name() != "无尽模式"; ++i) engine.frame();
    ASSERT_EQ(engine.scene_name(), "无尽模式");
    for (int i = 0; i < 5; ++i) engine.frame();
    for (int ID : {1, 2, 11, 21, 61, 131, 1001}) 玩家状态::玩家武器[ID] = 2;
    玩家状态::玩家道具[10002] = 1;
    玩家状态::玩家道具[10205] = 3;
    玩家状态::材料 = 1499;
    UI管理* m = UI管理::脚本.get();
    ASSERT_NE(m, nullptr);
    UI管理::打开UI界面(m->游戏内容界面.get());
    engine.frame();
    ASSERT_NE(道具升级菜单::脚本.get(), nullptr);
    道具升级菜单::脚本->打开UI();
    道具升级菜单::脚本->武器列表选中武器(1);
    // The panels open over 0.2 s of real time.
    const double t0 = engine.time().unscaled_now();
    for (int i = 0; i < 600 && engine.time().unscaled_now() < t0 + 0.5; ++i) engine.frame();
    ASSERT_TRUE(platform.screenshot(file));

    const eng::ScreenRect 屏{0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
    auto 框 = [&](const char* 路径) {
      eng::Object* x = engine.find(路径);
      EXPECT_NE(x, nullptr) << 路径;
      return x ? x->get<eng::UiRect>()->screen_rect() : eng::ScreenRect{};
    };
    const auto 列表 = 框("Canvas/UI/界面/武器列表");
    const auto 切换 = 框("Canvas/UI/界面/装载武器界面切换");
    const auto 右列 = 框("Canvas/UI/界面/右列");
    for (const auto& r : {列表, 切换, 右列}) EXPECT_TRUE(包含(屏, r)) << 名;
    EXPECT_FALSE(相交(列表, 切换));
    EXPECT_FALSE(相交(列表, 右列));
    EXPECT_FALSE(相交(切换, 右列));
    // The held items lie in the right column; the slot bar in the gap between the columns.
    const auto 道具 = 框("Canvas/UI/界面/道具显示/背景");
    const auto 炮台栏 = 框("Canvas/UI/状态显示/下道具背景");
    EXPECT_TRUE(包含(右列, 道具)) << 名;
    for (const auto& r : {列表, 切换, 右列}) EXPECT_FALSE(相交(炮台栏, r)) << 名;
    EXPECT_EQ(武器列表::脚本->显示中的ID().size(), 6u) << "the merge menu offers what can be merged";

    // A slot marker pressed: the list offers the turrets that slot takes.
    道具升级菜单::脚本->关闭UI();
    std::vector<武器槽*> 槽 = 武器槽::存活武器槽(武器槽::主武器槽);
    ASSERT_FALSE(槽.empty());
    ASSERT_TRUE(槽[0]->武器槽UI);
    槽[0]->武器槽UI->get<武器槽UI显示>()->按下();
    EXPECT_EQ(武器列表::脚本->用途, 武器列表用途::安装武器);
    EXPECT_FALSE(武器列表::脚本->显示中的ID().empty());
    for (int i = 0; i < 10; ++i) engine.frame();
    fs::path 安装 = shots / ("管理面板_安装_" + 名 + ".png");
    ASSERT_TRUE(platform.screenshot(安装));
    UI管理::关闭UI界面();
  }
  content::apply_run_settings({});
}

INSTANTIATE_TEST_SUITE_P(三种窗口, 管理面板画面, ::testing::Values(尺寸{800, 480}, 尺寸{1280, 720}, 尺寸{1920, 1080}),
                         [](const auto& info) {
                           return "w" + std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
