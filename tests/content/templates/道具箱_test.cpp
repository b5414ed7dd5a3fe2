// The world pickups' templates and the drops of a real run: the crate is a
// trigger on the crate layer tagged "道具箱" that the click finds, the packs
// carry their kind, every enemy template carries a drop table rolled at its
// death, and in a headless endless run the kills drop crates that fly to the
// player, who takes them and merges five held turrets with the sixth.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "content/templates/敌人_射击类.h"
#include "content/templates/敌人_特殊类.h"
#include "content/templates/道具箱.h"
#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/sprite.h"
#include "engine/headless/headless_app.h"
#include "game/core/字典.h"
#include "game/core/物理层.h"
#include "game/core/游戏设置.h"
#include "game/enemies/敌人属性.h"
#include "game/items/物品掉落.h"
#include "game/items/物品池.h"
#include "game/items/能量包.h"
#include "game/items/血包.h"
#include "game/items/道具箱.h"
#include "game/player/玩家状态.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

const char* const k敌人模板[] = {content::k敌人_飞机,   content::k敌人_飞机_02, content::k敌人_坦克,
                                 content::k敌人_投射手, content::k敌人_跟踪球,  "敌人/自爆虫",
                                 "敌人/冰球_小",        "敌人/冰球"};

struct 拾取物模板测试 : 游戏测试 {
  void SetUp() override {
    content::定义_道具箱();
    content::注册敌人模板_射击类();
    content::注册敌人模板_特殊类();
  }
};

}  // namespace

TEST_F(拾取物模板测试, TheCrateIsATriggerOnTheCrateLayerThatTheClickFinds) {
  const eng::Object* t = eng::load(物品掉落::道具箱路径);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->tag(), "道具箱");
  EXPECT_EQ(t->layer(), 物理层::道具箱);
  ASSERT_NE(t->get<道具箱>(), nullptr);
  ASSERT_NE(t->get<eng::Volume>(), nullptr);
  EXPECT_TRUE(t->get<eng::Volume>()->trigger);
  for (const char* 子 : {"sprite", "颜色背景"}) {
    const eng::Object* c = t->find_child(子);
    ASSERT_NE(c, nullptr) << 子;
    EXPECT_NE(c->get<eng::SpriteRenderer>(), nullptr) << 子;
  }
  eng::Object* 箱 = eng::instantiate(*t, {3, 4, 0}, 0);
  app.run_frames(2);
  eng::Volume* v = e.physics().pick_point({3, 4}, 1u << 物理层::道具箱);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(&v->object(), 箱);
  EXPECT_NE(eng::load(content::k能量包路径)->get<能量包>(), nullptr);
  EXPECT_NE(eng::load(content::k血包路径)->get<血包>(), nullptr);
}

TEST_F(拾取物模板测试, EveryEnemyDropsFromItsTableWhenItDies) {
  字典::配置道具(配件类(11, "机枪", 道具种类::炮台));
  物品池::构建({std::make_shared<std::vector<int>>(std::vector<int>{11}),
                std::make_shared<std::vector<int>>(std::vector<int>{11}),
                std::make_shared<std::vector<int>>(std::vector<int>{11})});
  eng::Object& 容器 = e.create(物品掉落::掉落物容器);
  创建玩家({-20, 0, 0});
  for (const char* 路径 : k敌人模板) {
    SCOPED_TRACE(路径);
    eng::Object* 模板 = eng::load(路径);
    ASSERT_NE(模板, nullptr);
    物品掉落* d = 模板->get<物品掉落>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->掉落方式, 物品掉落::掉落方式类型::怪物死亡);
    ASSERT_FALSE(d->掉落内容.empty());
    for (掉落物品参数& p : d->掉落内容) {
      EXPECT_GT(p.掉落概率, 0.0f);
      EXPECT_LE(p.掉落概率, 1.0f);
      p.掉落概率 = 1;  // this copy of the template drops for sure
    }
    const size_t 之前 = 容器.children().size();
    eng::Object* 敌人 = eng::instantiate(*模板, {0, 0, 0}, 0);
    app.run_frames(1);
    敌人->get<敌人属性>()->设置生命(0, 1);
    EXPECT_GT(容器.children().size(), 之前);
    app.run_frames(1);
  }
  // The devourer's head is the big one: it drops more than one crate.
  const eng::Object* 吞噬者 = eng::load("敌人/吞噬者");
  ASSERT_NE(吞噬者, nullptr);
  const 物品掉落* 头 = 吞噬者->find_child("头")->get<物品掉落>();
  ASSERT_NE(头, nullptr);
  int 头数 = 0;
  for (const 掉落物品参数& p : 头->掉落内容) 头数 += p.数量;
  EXPECT_GE(头数, 2);
}

namespace {

/// A headless endless run from the command line, as the game starts one.
struct 无尽掉落 : ::testing::Test {
  运行重置守卫 守卫;
  std::unique_ptr<eng::HeadlessApp> 程序;
  std::filesystem::path 目录 =
      std::filesystem::temp_directory_path() / ("steelswarm_crates_" + std::to_string(::getpid()));
  ~无尽掉落() override {
    程序.reset();
    std::error_code ec;
    std::filesystem::remove_all(目录, ec);
    content::apply_run_settings({});
  }
};

}  // namespace

TEST_F(无尽掉落, KillsDropCratesThatThePlayerTakesAndMerges) {
  运行重置::全部重置();
  content::RunSettings rs;
  rs.offline = true;
  rs.mode = 1;
  rs.vehicle = 201;
  content::apply_run_settings(rs);
  content::register_all();
  std::filesystem::remove_all(目录);
  程序 = std::make_unique<eng::HeadlessApp>(3, 20000, 目录);
  eng::Engine& e = 程序->engine();
  ASSERT_TRUE(e.load_scene(0));
  for (int i = 0; i < 200 && e.scene_name() != "无尽模式"; ++i) 程序->run_frames(1);
  ASSERT_EQ(e.scene_name(), "无尽模式");
  // The pools come from the shop's tiers at the run start.
  const std::vector<int> 低级 = 物品池::内容(物品池类型::武器_低级);
  ASSERT_FALSE(低级.empty());
  // In this run every enemy drops a low turret: the odds of this engine's templates set to one.
  for (const char* 路径 : k敌人模板)
    if (物品掉落* d = eng::load(路径)->get<物品掉落>())
      for (掉落物品参数& p : d->掉落内容) p.掉落概率 = 1;
  // Five of every low turret held: the first of them taken merges.
  for (int id : 低级)
    if (字典::道具.find(id)->道具种类 == 道具种类::炮台) 玩家状态::道具数量变化(id, 5);
  std::map<int, int> 开始时;
  for (const auto& [id, n] : 玩家状态::玩家武器) 开始时[id] = n;

  for (int s = 0; s < 60 && 玩家状态::本局拾取道具箱 < 3; ++s) {
    程序->run_seconds(1);
    if (玩家状态::生命 < 玩家状态::最大生命 / 2) 玩家状态::生命 = 玩家状态::最大生命;
  }
  EXPECT_GE(玩家状态::本局拾取道具箱, 3) << "kills dropped crates and the player took them";
  bool 合成 = false;
  for (const auto& [id, n] : 玩家状态::玩家武器)
    if (n > 0 && !开始时.contains(id)) 合成 = true;
  EXPECT_TRUE(合成) << "a sixth turret merged into the next level";

  nlohmann::json 摘要;
  content::add_summary(摘要);
  EXPECT_EQ(摘要["crates"], 玩家状态::本局拾取道具箱);
  ASSERT_TRUE(摘要["holdings"].is_object());
  EXPECT_FALSE(摘要["holdings"].empty());
  for (const auto& [id, n] : 玩家状态::玩家武器) EXPECT_EQ(摘要["holdings"][std::to_string(id)], n);
  EXPECT_EQ(摘要["spent"], 0);
}
