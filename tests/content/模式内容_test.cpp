// Each mode scene's content, played headless from the command line's mode:
// enemies come in waves under "敌人组", the player's turrets kill them, the
// difficulty grows, and the runs that can end do end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/headless/headless_app.h"
#include "game/core/游戏设置.h"
#include "game/enemies/敌人刷新_区块持续刷新.h"
#include "game/network/连接服务器初始化.h"
#include "game/player/玩家状态.h"
#include "game/world/区块.h"

namespace {

struct 模式内容 : ::testing::Test {
  // A fresh program for every run, as a player starting the game would have.
  std::unique_ptr<eng::HeadlessApp> 程序;
  eng::HeadlessApp& app() { return *程序; }
  eng::Engine& e() { return 程序->engine(); }
  ~模式内容() override {
    程序.reset();
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    ("steelswarm_mode_content_" + std::to_string(::getpid())),
                                ec);
    content::apply_run_settings({});
    游戏设置::重置为初始值();
  }
  void 开始(int mode, const std::string& scene) {
    游戏设置::重置为初始值();
    连接服务器初始化::连接中 = true;
    content::RunSettings rs;
    rs.offline = true;
    rs.mode = mode;
    rs.vehicle = 201;  // its turrets aim by themselves
    content::apply_run_settings(rs);
    content::register_all();
    程序.reset();
    程序 = std::make_unique<eng::HeadlessApp>(3, 20000, 数据目录());
    ASSERT_TRUE(e().load_scene(0));
    for (int i = 0; i < 200 && e().scene_name() != scene; ++i) app().run_frames(1);
    ASSERT_EQ(e().scene_name(), scene);
  }
  static std::filesystem::path 数据目录() {
    // One folder per process: the runner starts these tests side by side.
    auto d = std::filesystem::temp_directory_path() /
             ("steelswarm_mode_content_" + std::to_string(::getpid()));
    std::filesystem::remove_all(d);
    return d;
  }
  int 敌人数() {
    eng::Object* g = e().find("敌人组");
    return g ? static_cast<int>(g->children().size()) : -1;
  }
};

TEST_F(模式内容, EveryModeSendsWavesTheTurretsKillAndTheLevelGrows) {
  struct 例 {
    int 模式;
    const char* 场景;
    int 最少;  // enemies at the peak, and kills
  };
  // The test scene only trickles a few chasers toward the practice target.
  for (例 c : {例{1, "无尽模式", 3}, 例{4, "无尽梦魇", 3}, 例{5, "多人模式_无尽", 3}, 例{2, "防御模式", 3},
               例{0, "冒险模式", 3}, 例{3, "测试模式", 2}}) {
    SCOPED_TRACE(c.场景);
    开始(c.模式, c.场景);
    int 峰值 = 0;
    for (int s = 0; s < 60; ++s) {
      app().run_seconds(1);
      // Held still and kept alive: the point is what the scene sends.
      if (玩家状态::生命 < 玩家状态::最大生命 / 2) 玩家状态::生命 = 玩家状态::最大生命;
      峰值 = std::max(峰值, 敌人数());
    }
    EXPECT_GE(峰值, c.最少) << "waves arrive under 敌人组";
    EXPECT_GE(玩家状态::本局击杀, c.最少) << "the turrets kill them";
    if (c.模式 != 3) { EXPECT_GE(玩家状态::困难等级, 2) << "the run grows harder"; }
  }
}

TEST_F(模式内容, TheAdventureBuildsBlocksAroundThePlayerAndSpawnsTheirRows) {
  开始(0, "冒险模式");
  app().run_seconds(1);
  EXPECT_EQ(区块::已解锁区块.size(), 25u);
  EXPECT_FALSE(敌人刷新_区块持续刷新::当前所在区块名.empty()) << "the player stands in a block";
  EXPECT_TRUE(敌人刷新_区块持续刷新::刷新组.contains(敌人刷新_区块持续刷新::当前所在区块名))
      << "that block kind has its rows";
}

TEST_F(模式内容, AnEndlessRunHeldStillEndsWithThePlayersDeath) {
  开始(1, "无尽模式");
  for (int s = 0; s < 600 && !content::run_over(); ++s) app().run_seconds(1);
  EXPECT_TRUE(content::run_over());
  EXPECT_EQ(玩家状态::生命, 0);
  EXPECT_GT(玩家状态::本局击杀, 0);
}

}  // namespace
