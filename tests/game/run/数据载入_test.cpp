// The boot loading step: building data from the block templates, the wait for
// the first connection attempt, and the hand-over to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/headless/headless_app.h"
#include "game/run/数据载入.h"
#include "engine/core/ui_graphics.h"
#include "game/core/游戏设置.h"
#include "game/network/连接服务器初始化.h"
#include "game/world/区块建筑生成.h"
#include "tests/game/core/运行重置守卫.h"

namespace {

struct 调用 {
  std::string 名称;
  float 进度;
};
std::vector<调用> g_调用;
int g_主菜单载入次数 = 0;

class 记录生成 : public eng::Comp<记录生成, 区块建筑生成> {
 public:
  std::string 名称;
  eng::Ref<数据载入> 载入;
  // Notes the progress at the moment of the call, so the test sees the value before this generator
  // is counted. Without a loader it notes -1, which no expected value matches.
  void 存_区块建筑数据() override { g_调用.push_back({名称, 载入 ? 载入->进度条填充 : -1.0f}); }
};

// Also zeroes the counter, so a test that calls this again for a second engine counts from 0.
void 定义主菜单() {
  g_主菜单载入次数 = 0;
  eng::define_scene(1, "测试主菜单", [] {
    ++g_主菜单载入次数;
    eng::create("主菜单标记");
  });
}

struct 数据载入测试 : ::testing::Test {
  // Declared before the engine so that it is constructed first and destroyed last; the static game
  // state is then guarded for the engine's whole life.
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  eng::Engine& e = app.engine();

  void SetUp() override {
    g_调用.clear();
    定义主菜单();
  }

  数据载入& 新载入() {
    eng::Object& o = e.create("数据载入");
    o.keep_alive();  // stays to show that the menu is requested only once
    return *o.add<数据载入>();
  }
  记录生成* 生成(eng::Object& parent, const std::string& name, 数据载入& 载入) {
    eng::Object& o = e.create(name, &parent);
    auto* g = o.add<记录生成>();
    g->名称 = name;
    g->载入 = eng::Ref<数据载入>(&载入);
    return g;
  }
};

}  // namespace

TEST_F(数据载入测试, GeneratorsOnGreatGrandchildrenAreStoredInChildOrderWithProgress) {
  数据载入& 载入 = 新载入();
  eng::Object& 区块建筑 = e.create("区块建筑");
  载入.区块建筑 = 区块建筑.ref();
  eng::Object& a = e.create("a", &区块建筑);
  eng::Object& a1 = e.create("a1", &a);
  生成(a1, "甲", 载入);
  eng::Object& 乙 = *生成(a1, "乙", 载入)->owner();
  乙.set_active(false);  // inactive templates are loaded too
  // Only the third level below the root counts: 甲, 乙 and 丙 sit there, this one is a level deeper
  // and the next one a level higher. Neither may show up in the list.
  生成(乙, "太深", 载入);
  生成(a, "太浅", 载入);
  eng::Object& b = e.create("b", &区块建筑);
  eng::Object& b1 = e.create("b1", &b);
  生成(b1, "丙", 载入);

  EXPECT_TRUE(载入.加载中);
  app.run_frames(1);
  ASSERT_EQ(g_调用.size(), 3u);
  const std::vector<std::string> 顺序{"甲", "乙", "丙"};
  // Each of the three generators adds 0.3, and the value is read before its own share: 0, 0.3,
  // 0.6, with 0.9 left at the end.
  const std::vector<float> 之前进度{0.0f, 0.3f, 0.6f};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(g_调用[i].名称, 顺序[i]);
    EXPECT_NEAR(g_调用[i].进度, 之前进度[i], 1e-6);
  }
  EXPECT_NEAR(载入.进度条填充, 0.9f, 1e-6);
  EXPECT_FALSE(载入.加载中);
  EXPECT_EQ(g_主菜单载入次数, 0) << "the connection attempt is still running";
}

TEST_F(数据载入测试, TheMainMenuOpensOnceAfterTheFiveSecondWait) {
  数据载入& 载入 = 新载入();
  eng::Object& 区块建筑 = e.create("区块建筑");
  载入.区块建筑 = 区块建筑.ref();

  app.run_seconds(4.9);
  EXPECT_TRUE(连接服务器初始化::连接中);
  EXPECT_EQ(g_主菜单载入次数, 0);
  EXPECT_FALSE(载入.加载中);

  // 4.9 + 0.2 = 5.1 seconds, just past the limit.
  app.run_seconds(0.2);
  EXPECT_FALSE(连接服务器初始化::连接中);
  EXPECT_EQ(g_主菜单载入次数, 1);
  EXPECT_EQ(e.scene_index(), 1);
  EXPECT_NE(e.find("主菜单标记"), nullptr);

  app.run_seconds(1);
  EXPECT_EQ(g_主菜单载入次数, 1);
}

TEST_F(数据载入测试, ARefusedFirstAttemptEndsTheWaitAtOnceAndTheScreenSaysWhatItWaitsFor) {
  数据载入& 载入 = 新载入();
  载入.区块建筑 = e.create("区块建筑").ref();
  eng::Object& 提示 = e.create("提示");
  提示.add<eng::UiText>();
  载入.提示 = 提示.ref();
  app.run_seconds(0.5);
  EXPECT_EQ(提示.get<eng::UiText>()->text, 数据载入::k连接文字);
  EXPECT_EQ(g_主菜单载入次数, 0) << "the attempt is still running";
  // The connection thread's answer: refused.
  游戏设置::连接状态 = false;
  // The wait ends on this flag, long before the five seconds; the other flag holds the result.
  游戏设置::连接中 = false;
  app.run_frames(2);
  EXPECT_EQ(g_主菜单载入次数, 1) << "no need to sit out the five seconds";
  EXPECT_EQ(e.scene_index(), 1);
}

TEST(数据载入交接, AnEndedConnectionAttemptHandsOverAtOnce) {
  运行重置守卫 守卫;
  for (bool 有区块建筑 : {true, false}) {
    SCOPED_TRACE(有区块建筑);
    eng::HeadlessApp app;
    定义主菜单();
    // Must be set before the first frame, or the loader would find an attempt still running and
    // wait.
    连接服务器初始化::连接中 = false;
    eng::Object& o = app.engine().create("数据载入");
    auto* 载入 = o.add<数据载入>();
    if (有区块建筑) 载入->区块建筑 = app.engine().create("区块建筑").ref();

    eng::LogCapture log;
    app.run_frames(2);
    EXPECT_EQ(g_主菜单载入次数, 1);
    EXPECT_EQ(app.engine().scene_index(), 1);
    // Without the block building object nothing is loaded, with a warning, and start-up goes on.
    EXPECT_EQ(log.count(eng::LogLevel::Warning), 有区块建筑 ? 0u : 1u);
  }
}
