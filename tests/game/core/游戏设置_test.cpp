// Settings holder: the start-of-run sequence, the global events, volumes,
// the mode mapping and the settings file on first start.
#include "game/core/游戏设置.h"
#include "game/core/配置数据类.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "游戏测试夹具.h"
#include "game/items/商店系统.h"
#include "game/player/加载机型.h"
#include "game/ui/UI管理.h"

namespace {

// Drives the settings holder through its static calls and checks what they do to the settings
// file, the player, the event bus, the shop and the loaded scene. The run-start tests first build
// the kept-alive systems and run one frame, then set 游戏模式 and call 开始游戏 or 重新开始; the new scene is
// checked after one more frame. Because the settings are process-wide statics, each test relies on
// the base fixture's reset for its starting values.
struct 设置测试 : 游戏测试 {
  std::string 读取设置文件() {
    // Binary mode keeps the exact bytes, so the final newline is compared too. A file that cannot
    // be opened gives an empty string.
    std::ifstream f(e.platform().data_dir() / "Config" / "config.json", std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }

  /// The kept-alive systems a run start needs.
  void 建造系统() {
    eng::Object& sys = e.create("游戏系统");
    sys.add<游戏设置>();
    sys.add<触发事件>();
    sys.add<生物列表>();
    sys.add<商店系统>();
    sys.add<UI管理>();
    eng::Object& p = 创建玩家();
    p.add<加载机型>();
    // Both objects must outlive the scene change, since tests still read the player's state after
    // it.
    sys.keep_alive();
    p.keep_alive();
  }
};

}  // namespace

TEST_F(设置测试, FirstStartWritesTheDefaultsAndCopiesEditorValues) {
  eng::Object& o = e.create("设置");
  // Adding the component to an inactive object holds back its startup, so the values set below are
  // in place when activation copies them to the statics.
  o.set_active(false);
  auto* s = o.add<游戏设置>();
  s->版本 = "9.9.9";
  s->调试模式 = true;
  s->发布平台 = ::发布平台::安卓;
  o.set_active(true);
  EXPECT_EQ(游戏设置::当前版本, "9.9.9");
  EXPECT_TRUE(游戏设置::打开调试模式);
  EXPECT_EQ(游戏设置::平台, ::发布平台::安卓);
  // The volume is a float widened to double on writing, so 0.6f appears as 0.6000000238418579,
  // while 1.0 is exact.
  EXPECT_EQ(读取设置文件(),
            "{\"版本\":\"9.9.9\",\"玩家名称\":\"匿名\",\"主音量\":0.6000000238418579,\"音效音量\":1.0,\"音乐音量\":1.0}\n");
}

TEST_F(设置测试, TheGameSpeaksTheBuildsVersion) {
  // The menu, the settings file, the records and the server's hello all read this one number.
  EXPECT_EQ(游戏设置::当前版本, STEELSWARM_VERSION);
  EXPECT_EQ(游戏设置{}.版本, STEELSWARM_VERSION);
  EXPECT_EQ(配置数据类{}.版本, STEELSWARM_VERSION);
}

TEST_F(设置测试, VolumeSettersClampAndSave) {
  struct Case {
    float in, out;
  };
  // Finite values are clamped to 0..1, so 1.5 becomes 1. NaN and infinity both become 0: infinity
  // is silenced, not clamped to full volume.
  const Case cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}, {NAN, 0.0f}, {INFINITY, 0.0f}, {1.0f, 1.0f}};
  for (const Case& c : cases) {
    游戏设置::设置主音量大小(c.in);
    EXPECT_EQ(游戏设置::主音量, c.out) << c.in;
    游戏设置::设置音效大小(c.in);
    EXPECT_EQ(游戏设置::音效音量, c.out) << c.in;
    游戏设置::设置音乐大小(c.in);
    EXPECT_EQ(游戏设置::音乐音量, c.out) << c.in;
  }
  游戏设置::设置主音量大小(0.5f);
  // The comma in the search text pins the whole number, so a value such as 0.55 would not match.
  EXPECT_NE(读取设置文件().find("\"主音量\":0.5,"), std::string::npos) << "the file follows each change";
  游戏设置::修改名称("引号\"与\\反斜杠");
  // Changes only the value in memory, so the name checked below must have come from the file, with
  // its quote and backslash intact.
  游戏设置::玩家名称 = "别的";
  EXPECT_TRUE(游戏设置::读取配置文件());
  EXPECT_EQ(游戏设置::玩家名称, "引号\"与\\反斜杠");
}

TEST_F(设置测试, ModeButtonsAndSceneNames) {
  // Buttons without a mode of their own, here 0 and 7, fall back to 无尽模式.
  const std::pair<int, ::游戏模式> buttons[] = {
      {1, ::游戏模式::冒险模式}, {2, ::游戏模式::无尽模式},  {0, ::游戏模式::无尽模式},     {7, ::游戏模式::无尽模式},
      {3, ::游戏模式::防御模式}, {4, ::游戏模式::自定义模式}, {5, ::游戏模式::无尽梦魇}, {6, ::游戏模式::多人模式_无尽}};
  for (auto [button, mode] : buttons) EXPECT_EQ(游戏设置::按钮对应模式(button), mode) << button;
  EXPECT_EQ(游戏设置::模式场景名称(3), "测试模式");
  EXPECT_EQ(游戏设置::模式场景名称(5), "多人模式_无尽");
  // Past either end the name is empty; such a mode cannot start a run, as a later test checks with
  // 6 and -1.
  EXPECT_EQ(游戏设置::模式场景名称(6), "");
  EXPECT_EQ(游戏设置::模式场景名称(-1), "");
}

TEST_F(设置测试, StartOfRunResetsEverythingBeforeTheStartEventThenLoadsTheModeScene) {
  eng::define_scene(40, "测试模式", [] { eng::create("测试模式场景物体"); });
  建造系统();
  app.run_frames(1);
  // Leftovers of a previous run.
  int key = 0;
  触发事件::脚本->受伤.add(&key, [](事件_受伤类&) {});
  敌人死亡后::积分池["旧"] = 5;
  // Removes even the summon list, so the start has to create it again.
  生物登记表::生物表.clear();
  商店系统::脚本->商店物品 = {1, 2, 3};

  int starts = 0;
  // The checks sit inside the callback because only there can the order be seen; after 开始游戏
  // returns, a reset done too late would look the same.
  游戏设置::开始游戏事件_全局事件.add(&key, [&] {
    ++starts;
    // Steps 1–6 are done when the start event is raised.
    EXPECT_EQ(玩家状态::脚本->初始化次数, 1);
    EXPECT_EQ(加载机型::脚本->加载次数, 1);
    EXPECT_TRUE(生物登记表::生物表.count(生物类型::召唤物));
    EXPECT_TRUE(触发事件::脚本->受伤.empty());
    EXPECT_TRUE(商店系统::脚本->商店物品.empty());
    EXPECT_TRUE(敌人死亡后::积分池.empty());
    EXPECT_EQ(e.find("测试模式场景物体"), nullptr) << "the scene loads after the event";
  });
  游戏设置::游戏模式 = ::游戏模式::自定义模式;
  游戏设置::开始游戏();
  // Also proves that the callback ran, without which none of its checks would count.
  EXPECT_EQ(starts, 1);
  app.run_frames(1);
  EXPECT_EQ(e.scene_name(), "测试模式");
  EXPECT_NE(e.find("测试模式场景物体"), nullptr);
  ASSERT_NE(玩家状态::玩家物体(), nullptr);
  EXPECT_TRUE(玩家状态::玩家物体()->active_self()) << "the loader switches the player on in a run scene";
}

TEST_F(设置测试, StartWithASceneNumberDoesNothing) {
  建造系统();
  app.run_frames(1);
  int starts = 0, key = 0;
  游戏设置::开始游戏事件_全局事件.add(&key, [&] { ++starts; });
  游戏设置::开始游戏(5);
  app.run_frames(2);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(玩家状态::脚本->初始化次数, 0);
}

TEST_F(设置测试, AModeWithoutASceneStartsNoRunAndSaysSo) {
  建造系统();
  app.run_frames(1);
  const std::string before = e.scene_name();
  int starts = 0, key = 0;
  游戏设置::开始游戏事件_全局事件.add(&key, [&] { ++starts; });
  触发事件::脚本->受伤.add(&key, [](事件_受伤类&) {});
  敌人死亡后::积分池["旧"] = 5;
  // One setup serves all three modes, because a refused start must leave the subscriber and the
  // score pool as they were.
  for (int mode : {6, -1, 100}) {
    SCOPED_TRACE(mode);
    游戏设置::游戏模式 = static_cast<::游戏模式>(mode);
    // A new capture for each mode, so that exactly one error is expected per refused start.
    eng::LogCapture log;
    游戏设置::开始游戏();
    app.run_frames(2);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(玩家状态::脚本->初始化次数, 0) << "the player is not reset";
    EXPECT_EQ(加载机型::脚本->加载次数, 0) << "no vehicle is built";
    EXPECT_FALSE(触发事件::脚本->受伤.empty()) << "the event bus keeps its subscribers";
    EXPECT_TRUE(敌人死亡后::积分池.contains("旧"));
    EXPECT_EQ(e.scene_name(), before);
    EXPECT_EQ(log.count(eng::LogLevel::Error), 1u);
  }
}

TEST_F(设置测试, GameOverEventsTwiceInRunSubscribersOnlyOnce) {
  int global = 0, in_run = 0, key = 0;
  游戏设置::游戏结束事件_全局事件.add(&key, [&] { ++global; });
  游戏设置::游戏结束事件_游戏内事件.add(&key, [&] { ++in_run; });
  游戏设置::游戏结束执行事件();
  游戏设置::游戏结束执行事件();
  EXPECT_EQ(global, 2);
  // The in-run subscribers are gone after the first raise, so the second call reaches only the
  // global one.
  EXPECT_EQ(in_run, 1);
}

TEST_F(设置测试, RestartClosesTheOpenPanelAndStartsAgainInTheSameMode) {
  eng::define_scene(41, "无尽模式", [] {});
  建造系统();
  app.run_frames(1);
  eng::Object& panel = e.create("死亡菜单");
  UI管理::打开UI界面(&panel);
  ASSERT_TRUE(UI管理::是否打开UI);
  游戏设置::游戏模式 = ::游戏模式::无尽模式;
  游戏设置::重新开始();
  EXPECT_FALSE(UI管理::是否打开UI);
  app.run_frames(1);
  EXPECT_EQ(e.scene_name(), "无尽模式");
  EXPECT_EQ(玩家状态::脚本->初始化次数, 1);
}

TEST_F(设置测试, APanelPausesTheGameExceptInMultiplayer) {
  建造系统();
  app.run_frames(1);
  eng::Object& panel = e.create("面板");
  UI管理::打开UI界面(&panel);
  // The time scale follows the panel and the mode during a frame, so each change needs a frame
  // before it is checked.
  app.run_frames(1);
  EXPECT_EQ(e.time().time_scale, 0.0f);
  游戏设置::游戏模式 = ::游戏模式::多人模式_无尽;
  app.run_frames(1);
  EXPECT_EQ(e.time().time_scale, 1.0f);
  游戏设置::游戏模式 = ::游戏模式::无尽模式;
  UI管理::打开UI界面(&panel);  // the open panel again: closes it
  app.run_frames(1);
  EXPECT_FALSE(UI管理::是否打开UI);
  EXPECT_EQ(e.time().time_scale, 1.0f);
}
