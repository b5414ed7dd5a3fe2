// The settings-menu values in the settings file: written after the name and
// volumes only when changed, older files without them still load, and bad
// values are left out.
#include "game/core/附加设置.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ui_screen.h"
#include "engine/headless/headless_app.h"
#include "game/core/字典.h"
#include "game/core/文件保存与读取.h"
#include "game/core/游戏设置.h"
#include "game/core/配置文件.h"
#include "game/player/摄像机.h"
#include "运行重置守卫.h"

namespace fs = std::filesystem;

namespace {

// Checks how the optional menu values travel between config.json and the places that hold them:
// 附加设置, the camera zoom, the screen quality, the damage display and the key bindings. 写入 plants a
// file and 配置文件::读取 spreads its values; 保存 gathers them again and 读出 returns the result. Those
// holders are static state shared by all tests, so the guard is declared first and outlives the
// app. A rejected value leaves its holder as it was while the rest of the file still loads.
struct 附加设置测试 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  fs::path 文件 = app.platform().data_dir() / "Config" / "config.json";

  void 写入(const std::string& bytes) {
    fs::create_directories(文件.parent_path());
    std::ofstream(文件, std::ios::binary) << bytes;
  }
  std::string 读出() {
    std::ifstream in(文件, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(附加设置测试, ChangedValuesFollowTheVolumesInOrder) {
  // Each of the six values set here differs from its default, so all six keys must appear in the
  // file.
  eng::screen::set_quality_level(5);
  附加设置::分辨率 = 2;
  附加设置::全屏 = false;
  摄像机::当前相机缩放 = 6;
  游戏设置::伤害显示 = 伤害显示_ns::显示类型::无;
  附加设置::交互键 = eng::Key::Space;
  配置文件::保存();
  // Parsing into ordered_json keeps the file's own key order, which the comparison below depends
  // on.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(读出());
  std::vector<std::string> keys;
  for (auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"版本", "玩家名称", "主音量", "音效音量", "音乐音量", "画质", "分辨率",
                                            "全屏", "视野", "伤害显示", "交互按键"}));
  EXPECT_EQ(j["交互按键"], "Space");
  EXPECT_EQ(j["视野"], 6.0);
}

TEST_F(附加设置测试, AnOlderFileWithoutTheExtraKeysStillLoads) {
  // The bindings are loaded first because the test later dereferences the entry found for 交互.
  字典::加载自定义按键();
  // 3 is not the default of 2, so a reset to the default would be noticed.
  eng::screen::set_quality_level(3);
  写入("{\"版本\":\"0.4.0.3\",\"玩家名称\":\"老玩家\",\"主音量\":0.5,\"音效音量\":0.25,\"音乐音量\":0.75}\n");
  ASSERT_TRUE(配置文件::读取());
  EXPECT_EQ(游戏设置::玩家名称, "老玩家");
  EXPECT_FLOAT_EQ(游戏设置::音效音量, 0.25f);
  EXPECT_EQ(附加设置::交互键, eng::Key::F);
  EXPECT_EQ(*字典::自定义按键组.find(自定义按键::交互), eng::Key::F);
  EXPECT_EQ(eng::screen::quality_level(), 3) << "a setting the file lacks keeps its value";
  EXPECT_EQ(附加设置::分辨率, -1);
  EXPECT_EQ(摄像机::当前相机缩放, 12);
  EXPECT_EQ(游戏设置::伤害显示, 伤害显示_ns::显示类型::实时);
}

TEST_F(附加设置测试, AWindowAskedForOnTheCommandLineWinsOverTheSavedResolution) {
  const std::string 文件内容 =
      "{\"版本\":\"0.4.0.4\",\"玩家名称\":\"p\",\"主音量\":0.5,\"音效音量\":1,\"音乐音量\":1,"
      "\"分辨率\":2,\"全屏\":false}\n";
  for (bool 命令行 : {false, true}) {
    SCOPED_TRACE(命令行);
    // Each pass starts at 1280 wide again, because the first one leaves the window at the 800 of
    // resolution 2.
    eng::screen::set_resolution(1280, 720, false);
    附加设置::窗口由命令行指定 = 命令行;
    写入(文件内容);
    ASSERT_TRUE(配置文件::读取());
    EXPECT_EQ(附加设置::分辨率, 2) << "the saved choice is kept for later starts";
    EXPECT_EQ(eng::screen::width(), 命令行 ? 1280 : 800);
  }
}

TEST_F(附加设置测试, AFileWithTheInteractKeyBindsIt) {
  字典::加载自定义按键();
  写入("{\"版本\":\"0.4.0.4\",\"玩家名称\":\"匿名\",\"主音量\":0.6,\"音效音量\":1.0,\"音乐音量\":1.0,"
       "\"交互按键\":\"Mouse1\"}\n");
  ASSERT_TRUE(配置文件::读取());
  EXPECT_EQ(附加设置::交互键, eng::Key::Mouse1);
  // The binding table must follow the setting, as both hold the key.
  EXPECT_EQ(*字典::自定义按键组.find(自定义按键::交互), eng::Key::Mouse1);
}

TEST_F(附加设置测试, BadValuesAreLeftOut) {
  字典::加载自定义按键();
  const char* 值[] = {
      "\"交互按键\":\"Escape\"", "\"交互按键\":\"Tab\"", "\"交互按键\":\"Mouse0\"", "\"交互按键\":\"不是按键\"",
      "\"交互按键\":7",          "\"分辨率\":3",        "\"分辨率\":-2",          "\"分辨率\":\"1\"",
      "\"视野\":\"远\"",         "\"伤害显示\":3",      "\"伤害显示\":-1",        "\"画质\":\"高\"",
      "\"全屏\":1",
  };
  // Nothing is reset between passes, so a bad value that got through would fail the later passes
  // too.
  for (const char* v : 值) {
    SCOPED_TRACE(v);
    写入(std::string("{\"版本\":\"0.4.0.4\",\"玩家名称\":\"匿名\",\"主音量\":0.6,\"音效音量\":1.0,\"音乐音量\":1.0,") +
         v + "}\n");
    ASSERT_TRUE(配置文件::读取());
    EXPECT_EQ(附加设置::交互键, eng::Key::F);
    EXPECT_EQ(附加设置::分辨率, -1);
    EXPECT_TRUE(附加设置::全屏);
    EXPECT_EQ(摄像机::当前相机缩放, 12);
    EXPECT_EQ(游戏设置::伤害显示, 伤害显示_ns::显示类型::实时);
    EXPECT_EQ(eng::screen::quality_level(), 2);
  }
  // Out-of-range numbers that still mean something are brought into range.
  写入("{\"视野\":50,\"画质\":9}\n");
  // This file has neither name nor volumes and still loads. The zoom of 50 stops at 20.
  ASSERT_TRUE(配置文件::读取());
  EXPECT_EQ(摄像机::当前相机缩放, 20);
  EXPECT_EQ(eng::screen::quality_level(), eng::screen::kMaxQualityLevel);
}

}  // namespace
