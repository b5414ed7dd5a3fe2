// The medical drone: whole friends are left alone; a damaged ally is
// followed until within 4, healed every 治疗间隔 with the line shown, and let
// go once whole; a damaged player is healed too; farther than twice its
// radius from the player it gives up and comes back; it never crowds the
// player; allies in its trigger push it aside.
#include "game/allies/医疗无人机.h"

#include "无人机测试夹具.h"
#include "engine/core/line_renderer.h"
#include "game/allies/友方属性.h"
#include "game/core/生物列表.h"

namespace 无人机测试 {
namespace {

struct 医疗无人机测试 : 无人机夹具 {};

TEST_F(医疗无人机测试, LeavesWholeFriendsAlone) {
  struct Case {
    const char* 说明;
    bool 放友方;
    int 玩家生命;
  };
  const Case cases[] = {
      {"a full-health ally and a full-health player", true, 2000},
      {"an object tagged 友方 without allied attributes", false, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.说明);
    清空静态();
    放玩家({-3, 0, 0});
    玩家状态::生命 = c.玩家生命;
    if (c.放友方)
      放友方({3, 0, 0}, 100, 100);
    else
      放物体("友方", {3, 0, 0});
    医疗无人机& d = 放无人机<医疗无人机>({0, 0, 0});
    app.run_frames(200);
    EXPECT_FALSE(d.目标);
    EXPECT_EQ(d.object().tag(), "友方");
    ASSERT_TRUE(d.线条);
    EXPECT_FALSE(d.线条->visible);
    EXPECT_EQ(玩家状态::生命, c.玩家生命);
  }
}

TEST_F(医疗无人机测试, FollowsADamagedAllyUntilWithin4ThenHealsEveryIntervalUntilWhole) {
  放玩家({-3, 0, 0});
  玩家状态::攻击力加成 = 1;
  测试友方属性& a = 放友方({5, 0, 0}, 75, 100);
  医疗无人机& d = 放无人机<医疗无人机>({0, 0, 0});
  app.run_frames(1);
  ASSERT_EQ(d.目标.get(), &a.object());
  EXPECT_EQ(d.目标属性.get(), &a);

  // Turning toward it at 360°/s and flying at 1 unit/s: no heal while farther than 4.
  int 帧 = 1;
  while (a.治疗次数 == 0 && 帧 < 300) {
    const float 距 = eng::distance(d.object().position2(), a.object().position2());
    if (距 >= 4) {
      EXPECT_FALSE(d.线条->visible) << "frame " << 帧;
    }
    app.run_frames(1);
    ++帧;
  }
  ASSERT_EQ(a.治疗次数, 1);
  EXPECT_LT(eng::distance(d.object().position2(), a.object().position2()), 4.0f);
  EXPECT_TRUE(d.线条->visible);
  EXPECT_EQ(a.生命, 85);
  // Then a heal every 治疗间隔 (1.02 s: the first frame past 1 s), the last one capped.
  app.run_frames(51);
  EXPECT_EQ(a.生命, 95);
  app.run_frames(51);
  EXPECT_EQ(a.生命, 100);
  EXPECT_TRUE(d.目标);
  // Whole at the next tick: let go, line hidden, no more heals.
  app.run_frames(51);
  EXPECT_FALSE(d.目标);
  EXPECT_FALSE(d.线条->visible);
  EXPECT_EQ(a.治疗次数, 3);
  app.run_frames(200);
  EXPECT_EQ(a.治疗次数, 3);
}

TEST_F(医疗无人机测试, HealsADamagedPlayerByTheDamageBonus) {
  放玩家({3, 0, 0});
  玩家状态::生命 = 1000;
  玩家状态::攻击力加成 = 1.5f;
  医疗无人机& d = 放无人机<医疗无人机>({0, 0, 0});
  app.run_frames(125);  // heals at about 1.02 and 2.04 s
  EXPECT_EQ(d.目标.get(), 玩家);
  EXPECT_EQ(玩家状态::生命, 1030);
}

TEST_F(医疗无人机测试, GivesUpFartherThanTwiceItsRadiusFromThePlayer) {
  放玩家({0, 0, 0});
  测试友方属性& a = 放友方({25, 0, 0}, 50, 100);
  医疗无人机& d = 放无人机<医疗无人机>({22, 0, 0});
  app.run_frames(1);
  EXPECT_FALSE(d.目标) << "found, then dropped at once 22 from the player";
  app.run_frames(100);
  EXPECT_EQ(a.治疗次数, 0);
  EXPECT_LT(d.object().position().x, 22.0f) << "it comes back toward the player";
}

TEST_F(医疗无人机测试, StepsAwayFromACrowdedPlayer) {
  放玩家();
  医疗无人机& d = 放无人机<医疗无人机>({0, 1.5f, 0});
  app.run_frames(3);
  EXPECT_NEAR(d.object().position().y, 1.95f, 1e-4f);
}

TEST_F(医疗无人机测试, AlliesInItsTriggerPushItAside) {
  放玩家({-6, 0, 0});
  医疗无人机& d = 放无人机<医疗无人机>({0, 0, 0});
  d.object().add<eng::Volume>(eng::Volume::circle(0.5f, true));
  eng::Object& 僚机 = 放物体("友方", {0.3f, 0, 0});
  僚机.add<eng::Body>()->kinematic = true;
  app.run_frames(10);
  EXPECT_LT(d.object().position().x, -0.05f);
}

TEST_F(医疗无人机测试, HealsARealAlliedUnitUpToItsMaximum) {
  放玩家({-3, 0, 0});
  玩家状态::攻击力加成 = 1;
  e.create("游戏系统").add<生物列表>();
  eng::Object& ally = e.create("僚机");
  ally.set_active(false);
  ally.set_position({3, 0, 0});
  ally.add<eng::Volume>(eng::Volume::circle(0.5f));
  auto* a = ally.add<友方属性>();
  a->生命 = 100;
  a->玩家血量倍数 = 0;  // its maximum is its own 100
  ally.set_active(true);
  a->生命 = 88;
  医疗无人机& d = 放无人机<医疗无人机>({0, 0, 0});
  app.run_frames(1);
  ASSERT_EQ(d.目标.get(), &ally);
  EXPECT_EQ(d.目标属性.get(), a);
  app.run_frames(52);
  EXPECT_EQ(a->生命, 98);
  app.run_frames(51);
  EXPECT_EQ(a->生命, 100);
  app.run_frames(51);
  EXPECT_FALSE(d.目标);
  EXPECT_EQ(a->生命, 100);
}

}  // namespace
}  // namespace 无人机测试
