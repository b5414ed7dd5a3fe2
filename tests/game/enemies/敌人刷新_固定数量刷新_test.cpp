// The fixed-count spawner: the list spread evenly over its time, then gone;
// the level it waits for; fixed points; odd lists that sum to nothing; how
// far out its off-screen points lie; and the single off-screen enemy the
// after-death actions ask for.
#include <set>

#include "game/enemies/敌人刷新_固定数量刷新.h"
#include "敌人刷新测试夹具.h"

namespace {

// Each test builds an enemy list, lets the engine run for a chosen time and reads g_出生, the log
// that the template copies write as they are created, for count, order, time and place. 刷怪器 fills
// in the list and duration before the first frame, because the total is counted at start. The
// spawner removes itself when finished, so tests that outlive it watch it through an eng::Ref. The
// last two tests go through the static 刷新敌人_随机 instead of a running list.
struct 固定数量测试 : 刷怪测试 {
  敌人刷新_固定数量刷新* 刷怪器(std::vector<敌人刷新内容> 内容, float 时间) {
    auto* c = e.create("固定数量").add<敌人刷新_固定数量刷新>();
    c->内容 = std::move(内容);
    c->时间内刷完 = 时间;
    return c;
  }
};

}  // namespace

TEST_F(固定数量测试, SpreadsTheListOverItsTimeThenGoes) {
  创建玩家({0, 0, 0});
  敌人刷新_固定数量刷新* s = 刷怪器({{模板("甲"), 4}, {模板("乙"), 6}}, 5);
  const eng::Ref<eng::Object> o = s->owner();
  app.run_frames(1);
  EXPECT_EQ(s->总数, 10);
  EXPECT_EQ(s->方式, 敌人刷新方式::随机位置) << "fixed placement without points";
  // 5 s over 10 enemies is one every 0.5 s, so the tenth comes 4.5 s after the first and the
  // spawner is still in its last wait here.
  app.run_seconds(4.9);
  ASSERT_EQ(g_出生.size(), 10u);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(g_出生[i].名称, i < 4 ? "甲" : "乙") << i;
  for (size_t i = 1; i < 10; ++i) EXPECT_EQ(g_出生[i].时间 - g_出生[i - 1].时间, 500000) << i;
  EXPECT_TRUE(o);
  app.run_seconds(0.2);
  EXPECT_FALSE(o) << "removed after the last wait";
  EXPECT_EQ(敌人组->child_count(), 10u);
}

TEST_F(固定数量测试, WaitsForItsLevel) {
  敌人刷新_固定数量刷新* s = 刷怪器({{模板("甲"), 1}}, 1);
  s->困难等级 = 3;
  玩家状态::困难等级 = 2;
  app.run_seconds(4);
  EXPECT_TRUE(g_出生.empty());
  玩家状态::困难等级 = 3;
  // Slightly more than the one-second check period, so a check is sure to fall after the level was
  // raised.
  app.run_seconds(1.05);
  EXPECT_EQ(g_出生.size(), 1u) << "checked once a second";
}

TEST_F(固定数量测试, FixedPlacementPicksAmongThePoints) {
  std::vector<eng::Ref<eng::Object>> 点;
  std::set<std::pair<float, float>> 位置;
  for (float x : {5.0f, -7.0f, 12.0f}) {
    点.push_back(创建("出生点", "Untagged", {x, 3, 0}).ref());
    位置.insert({x, 3});
  }
  // With 60 picks among three points, missing one of them by chance is practically impossible if
  // the draw is even.
  敌人刷新_固定数量刷新* s = 刷怪器({{模板("甲"), 60}}, 0);
  s->方式 = 敌人刷新方式::固定位置;
  s->固定刷新位置 = 点;
  app.run_seconds(2);
  ASSERT_EQ(g_出生.size(), 60u);
  std::set<std::pair<float, float>> 用到;
  for (const 出生记录& r : g_出生) {
    EXPECT_TRUE(位置.count({r.位置.x, r.位置.y})) << r.位置.x << ", " << r.位置.y;
    用到.insert({r.位置.x, r.位置.y});
  }
  EXPECT_EQ(用到.size(), 3u) << "every point is used";
}

TEST_F(固定数量测试, AListSummingToNothingSpawnsWithoutWaiting) {
  struct Case {
    std::vector<int> 数量;
    int 总数;
    size_t 出生;
  };
  // A negative count spawns nothing but still lowers the total: -3 and 2 give -1 with two enemies,
  // and -5 and 5 give 0 with five. Such a total must not be used to work out a wait.
  const Case cases[] = {{{-3, 2}, -1, 2}, {{0}, 0, 0}, {{}, 0, 0}, {{-5, 5}, 0, 5}};
  for (const Case& c : cases) {
    g_出生.clear();
    std::vector<敌人刷新内容> 内容;
    for (int n : c.数量) 内容.push_back({模板("甲"), n});
    敌人刷新_固定数量刷新* s = 刷怪器(内容, 5);
    const eng::Ref<eng::Object> o = s->owner();
    const eng::Ref<敌人刷新_固定数量刷新> r(s);
    app.run_frames(1);  // the total is counted at start; an empty list is done at once
    // A case without enemies may have removed its spawner in that first frame, so the total is
    // read only where something is left to spawn.
    if (c.出生 > 0) {
      ASSERT_TRUE(r);
      EXPECT_EQ(r->总数, c.总数);
    }
    app.run_frames(int(c.出生) + 1);
    EXPECT_EQ(g_出生.size(), c.出生) << "one per frame";
    EXPECT_FALSE(o);
  }
}

TEST_F(固定数量测试, OffScreenPointsLieFarOut) {
  创建玩家({100, 50, 0});
  // A duration of 0 leaves no wait between enemies, so 200 samples fit into the 4.2 s below.
  刷怪器({{模板("甲"), 200}}, 0);
  app.run_seconds(4.2);
  std::vector<eng::Vec2> 偏移;
  for (const 出生记录& r : g_出生) 偏移.push_back(r.位置.xy() - eng::Vec2{100, 50});
  // Half-extents (8, 4.5) times the orthographic size 4.5, plus 2.
  检查四边(偏移, 38, 22.25f);
}

TEST_F(固定数量测试, OneEnemyJustOutsideTheView) {
  创建玩家({100, 50, 3});
  std::vector<eng::Vec2> 偏移;
  for (int i = 0; i < 200; ++i) {
    // Called without any spawner in the scene: the function needs only the template, the player,
    // the view and the enemy group.
    eng::Object* o = 敌人刷新_固定数量刷新::刷新敌人_随机(*模板("乙"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->parent(), 敌人组);
    EXPECT_FLOAT_EQ(o->position().z, 3) << "the player's z";
    偏移.push_back(o->position2() - eng::Vec2{100, 50});
  }
  // ((8 / 4.5) × 4.5 + 2) × 1.5 and (4.5 + 2) × 1.5.
  检查四边(偏移, 15, 9.75f);
}

TEST_F(固定数量测试, AfterDeathActionsSpawnThroughIt) {
  创建玩家({0, 0, 0});
  // The list is empty on purpose; adding the component is what sets the static pointer that the
  // fixture had cleared.
  刷怪器({}, 0);
  ASSERT_EQ(敌人死亡后::刷新敌人_随机, &敌人刷新_固定数量刷新::刷新敌人_随机) << "hooked when the spawner is created";
  auto* t = e.create("首领").add<敌人死亡后>();
  t->条件名称 = "null";
  t->生成敌人 = {模板("甲"), 模板("乙")};
  t->敌人死亡();
  EXPECT_EQ(出生数("甲"), 1u);
  EXPECT_EQ(出生数("乙"), 1u);
  EXPECT_EQ(敌人组->child_count(), 2u);
}
