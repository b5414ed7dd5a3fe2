// Each mode scene's content, played headless from the command line's mode:
// enemies come in waves under "敌人组", the player's turrets kill them, the
// difficulty grows, and the runs that can end do end; a defence death counts
// down on screen and the turrets fire again after the respawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/headless/headless_app.h"
#include "game/core/伤害参数类.h"
#include "game/core/游戏设置.h"
#include "game/enemies/敌人刷新_区块持续刷新.h"
#include "game/enemies/敌人属性.h"
#include "game/network/连接服务器初始化.h"
#include "game/player/玩家状态.h"
#include "game/ui/系统消息面板.h"
#include "game/world/区块.h"
#include "game/world/基地.h"
#include "game/world/建筑属性.h"
#include "tests/game/core/运行重置守卫.h"

namespace {

struct 模式内容 : ::testing::Test {
  运行重置守卫 守卫;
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
  }
  void 开始(int mode, const std::string& scene) {
    // The previous program is gone before the new one starts from program-start values.
    程序.reset();
    运行重置::全部重置();
    content::RunSettings rs;
    rs.offline = true;
    rs.mode = mode;
    rs.vehicle = 201;  // its turrets aim by themselves
    content::apply_run_settings(rs);
    content::register_all();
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
  /// The player's projectiles that appear during the next `秒` seconds.
  int 玩家子弹数(double 秒) {
    std::unordered_set<uint64_t> 见过;
    const int 帧数 = static_cast<int>(秒 / 0.02 + 0.5);
    for (int f = 0; f < 帧数; ++f) {
      app().run_frames(1);
      std::vector<eng::Object*> 待查;
      for (const auto& r : e().roots())
        if (eng::Object* o = r.get()) 待查.push_back(o);
      while (!待查.empty()) {
        eng::Object* o = 待查.back();
        待查.pop_back();
        if (o->tag() == "友方子弹") 见过.insert(o->ref().handle().key());
        for (const auto& c : o->children())
          if (eng::Object* k = c.get()) 待查.push_back(k);
      }
    }
    return static_cast<int>(见过.size());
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
    if (c.模式 != 3) {
      EXPECT_GE(玩家状态::困难等级, 2) << "the run grows harder";
    }
  }
}

TEST_F(模式内容, ADefenceRespawnCountsDownOnScreenAndBringsTheTurretsBack) {
  开始(2, "防御模式");
  app().run_seconds(3);
  const int 死前 = 玩家子弹数(2);
  ASSERT_GT(死前, 0) << "the vehicle's turrets fire";
  玩家状态::生命变化_最终(伤害参数类(999999, 伤害参数类型::腐蚀伤害, {}, {}, {}, 阵营::Player, {}));
  ASSERT_TRUE(玩家状态::脚本->玩家已死亡);
  app().run_seconds(9.04);
  ASSERT_NE(系统消息面板::脚本.get(), nullptr);
  EXPECT_EQ(系统消息面板::脚本->当前消息(), "正在重生,倒计时:1") << "nine seconds after the death";
  EXPECT_EQ(系统消息面板::脚本->显示中(),
            (std::vector<std::string>{"正在重生,倒计时:3", "正在重生,倒计时:2", "正在重生,倒计时:1"}))
      << "each count stays its 3 s";
  app().run_seconds(1);
  ASSERT_FALSE(玩家状态::脚本->玩家已死亡) << "respawned after 10 s";
  const int 重生后 = 玩家子弹数(2);
  EXPECT_GT(重生后, 0) << "the turrets fire again after the respawn (" << 死前 << " before the death)";
}

TEST_F(模式内容, LeavingForTheMainMenuEndsARespawnCountdown) {
  开始(2, "防御模式");
  app().run_seconds(1);
  玩家状态::生命变化_最终(伤害参数类(999999, 伤害参数类型::腐蚀伤害, {}, {}, {}, 阵营::Player, {}));
  app().run_seconds(2);
  游戏设置::返回主菜单();
  for (int i = 0; i < 20 && e().scene_name() != "主菜单"; ++i) app().run_frames(1);
  ASSERT_EQ(e().scene_name(), "主菜单");
  EXPECT_EQ(玩家状态::脚本->重生倒计时, -1) << "no countdown in the menu";
  app().run_seconds(0.5);
  for (const std::string& m : 系统消息面板::脚本->显示中())
    EXPECT_EQ(m.find("正在重生"), std::string::npos) << m;
  app().run_seconds(12);
  for (const std::string& m : 系统消息面板::脚本->显示中())
    EXPECT_EQ(m.find("正在重生"), std::string::npos) << m;
}

TEST_F(模式内容, TheAdventureBuildsBlocksAroundThePlayerAndSpawnsTheirRows) {
  开始(0, "冒险模式");
  app().run_seconds(1);
  EXPECT_EQ(区块::已解锁区块.size(), 25u);
  EXPECT_FALSE(敌人刷新_区块持续刷新::当前所在区块名.empty()) << "the player stands in a block";
  EXPECT_TRUE(敌人刷新_区块持续刷新::刷新组.contains(敌人刷新_区块持续刷新::当前所在区块名))
      << "that block kind has its rows";
}

TEST_F(模式内容, TheAdventuresRegionsGetBuildingsAwayFromTheStart) {
  开始(0, "冒险模式");
  eng::Object* 玩家 = 玩家状态::Player.get();
  ASSERT_NE(玩家, nullptr);
  // Drive a square of side 480 around the start, a few blocks at a time.
  e().random().reseed(6201);
  int 建筑数 = 0;
  for (int i = 0; i < 4 * 30; ++i) {
    const int 边 = i / 30, k = i % 30;
    const float t = -240 + 16.0f * float(k);
    const eng::Vec3 p = 边 == 0 ? eng::Vec3{t, -240, 0} : 边 == 1 ? eng::Vec3{240, t, 0} : 边 == 2 ? eng::Vec3{-t, 240, 0}
                                                                                               : eng::Vec3{-240, -t, 0};
    玩家->set_position(p);
    app().run_frames(2);
  }
  std::vector<eng::Object*> 待查;
  for (const auto& r : e().roots())
    if (eng::Object* o = r.get()) 待查.push_back(o);
  while (!待查.empty()) {
    eng::Object* o = 待查.back();
    待查.pop_back();
    if (o->tag() == "建筑" && o->active_in_hierarchy()) {
      ++建筑数;
      EXPECT_GE(o->position().length(), 16.0f) << o->name << ": not on the start block";
    }
    for (const auto& c : o->children())
      if (eng::Object* k = c.get()) 待查.push_back(k);
  }
  EXPECT_GT(区块::生态群.size(), 3u);
  EXPECT_GT(建筑数, 0) << "regions along the way have buildings";
}

TEST_F(模式内容, TheDefenceBaseStandsAtTheCentreOfTheVehiclesCircle) {
  开始(2, "防御模式");
  eng::Object* 基地物体 = e().find("基地");
  ASSERT_NE(基地物体, nullptr);
  EXPECT_EQ(基地物体->position(), (eng::Vec3{0, 0, 0}));
  EXPECT_NE(基地物体->get<基地>(), nullptr);
  EXPECT_NE(基地物体->get<建筑属性>(), nullptr);
  eng::Object* 玩家 = 玩家状态::Player.get();
  ASSERT_NE(玩家, nullptr);
  struct 例 {
    eng::Vec3 放在, 回到;
  };
  for (例 c : {例{{100, 0, 0}, {70, 0, 0}}, 例{{0, -140, 0}, {0, -70, 0}}, 例{{60, 80, 0}, {42, 56, 0}},
               例{{30, 40, 0}, {30, 40, 0}}}) {
    玩家->set_position(c.放在);
    app().run_frames(1);
    EXPECT_NEAR(eng::distance(玩家->position(), c.回到), 0, 0.05f) << c.放在.x << "," << c.放在.y;
  }
}

TEST_F(模式内容, ARunHeldStillEndsWithThePlayersDeath) {
  // The endless run settles its record there; the adventure keeps none, but ends all the same.
  const std::pair<int, const char*> modes[] = {{1, "无尽模式"}, {0, "冒险模式"}};
  for (auto [mode, scene] : modes) {
    SCOPED_TRACE(scene);
    开始(mode, scene);
    for (int s = 0; s < 600 && !content::run_over(); ++s) app().run_seconds(1);
    EXPECT_TRUE(content::run_over());
    EXPECT_EQ(玩家状态::生命, 0);
    EXPECT_GT(玩家状态::本局击杀, 0);
  }
}

}  // namespace

namespace {

/// Live enemies under "敌人组" that show the boss icon.
int 首领数(eng::Engine& e) {
  int n = 0;
  if (eng::Object* g = e.find("敌人组"))
    for (const auto& r : g->children())
      if (eng::Object* o = r.get(); o && !o->destroyed_pending())
        if (const 敌人属性* a = o->get<敌人属性>(); a && a->图标类型 == 图标显示类型::Boss图标) ++n;
  return n;
}

TEST_F(模式内容, AnEndlessRunKeptAliveMeetsItsFirstBossAndTheSummaryCountsItsKill) {
  开始(1, "无尽模式");
  int 见过首领 = 0;
  double 首领出现 = -1;
  for (int s = 0; s < 1500 && 玩家状态::本局击杀Boss == 0; ++s) {
    app().run_seconds(1);
    // Held still and kept alive: the turrets alone fight what comes.
    if (玩家状态::生命 < 玩家状态::最大生命 / 2) 玩家状态::生命 = 玩家状态::最大生命;
    const int n = 首领数(e());
    if (n > 0 && 首领出现 < 0) 首领出现 = e().time().now();
    见过首领 = std::max(见过首领, n);
  }
  ASSERT_GT(见过首领, 0) << "a boss comes once the run reaches its level";
  EXPECT_GE(玩家状态::困难等级, 5);
  EXPECT_EQ(玩家状态::本局击杀Boss, 1) << "the turrets bring it down (it came at " << 首领出现 << " s)";
  nlohmann::json j;
  content::add_summary(j);
  EXPECT_EQ(j["bosses"], 1);
  EXPECT_GT(j["kills"].get<int>(), 1);
}

}  // namespace
