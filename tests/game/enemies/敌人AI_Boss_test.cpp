// The bosses that fight by range and health: the boss tank's cannon before
// its missiles and their reloads, the crawler's pattern at the bounds of its
// draw, the reaper ship's ring at 40 % and 60 % health, and the ice egg's
// shield wipe on touch and its heal while it keeps its distance.
#include <memory>
#include <vector>

#include "敌人AI_Boss测试夹具.h"
#include "engine/core/animator.h"
#include "engine/core/physics.h"
#include "game/core/伤害参数类.h"
#include "game/enemies/敌人AI_Boss_冰蛋.h"
#include "game/enemies/敌人AI_Boss_坦克.h"
#include "game/enemies/敌人AI_Boss_死神飞船.h"
#include "game/enemies/敌人AI_Boss_爬行者.h"

namespace {

// Lets bosses act in simulated time and compares when they fire, how they move and what they
// change with figures worked out by hand. 打 sends the health-change message a player's hit would
// cause; with damage 0 it makes a boss react to a health value the test has set itself. Emitters
// from the fixture log the time of each shot, and 运行到 steps frames up to an absolute time, so
// offsets are taken from a recorded start. The static formulas are checked directly at their
// bounds.
void 打(eng::Object& o, int 伤害) {
  eng::send(&o, 消息::生命变化,
            std::make_shared<伤害参数类>(伤害, 伤害参数类型::物理伤害, nullptr, nullptr, nullptr, 阵营::Player));
}

// ---- the boss tank ----

TEST_F(Boss测试, TheTankFiresItsCannonBeforeItsMissilesAndReloadsEach) {
  eng::Object& o = 首领("坦克", {0, -3, 0});
  auto* anim = o.add<eng::Animator>();
  auto* ai = o.add<敌人AI_Boss_坦克>();
  攻击记录& 炮 = 发射器(o, "火炮");
  攻击记录& 弹 = 发射器(o, "导弹");
  ai->火炮发射器 = 炮.object().ref();
  ai->导弹发射器 = 弹.object().ref();
  app.run_frames(1);
  // The player stands 3 ahead, within range 5: both attacks are ready.
  ASSERT_EQ(炮.时刻.size(), 1u) << "the cannon goes first";
  EXPECT_TRUE(弹.时刻.empty());
  EXPECT_TRUE(anim->get_bool("攻击_火炮"));
  const double c0 = 炮.时刻[0];
  // The cannon's run lasts 1 s: its flag still holds at 0.9 s and is gone at 1.1 s.
  运行到(c0 + 0.9);
  EXPECT_TRUE(anim->get_bool("攻击_火炮"));
  运行到(c0 + 1.1);
  EXPECT_FALSE(anim->get_bool("攻击_火炮"));
  EXPECT_TRUE(anim->get_bool("攻击_导弹")) << "the cannon reloads, so the missile battery opens";
  运行到(c0 + 30);
  ASSERT_GE(弹.时刻.size(), 2u);
  ASSERT_GE(炮.时刻.size(), 3u);
  EXPECT_NEAR(弹.时刻[0] - c0, 2, 0.05) << "1 s of cannon, then 1 s to open";
  // The small allowance covers rounding in the summed frame times.
  for (size_t i = 1; i < 炮.时刻.size(); ++i) EXPECT_GE(炮.时刻[i] - 炮.时刻[i - 1], 3 - 1e-6) << "1 + 2 s";
  for (size_t i = 1; i < 弹.时刻.size(); ++i) EXPECT_GE(弹.时刻[i] - 弹.时刻[i - 1], 7 - 1e-6) << "1 + 3 + 3 s";
  // Neither attack ever overlaps the other: every shot falls outside the other's run.
  for (double c : 炮.时刻)
    for (double m : 弹.时刻) EXPECT_FALSE(c > m - 1 - 1e-6 && c < m + 3 - 1e-6) << c << " within " << m;
}

// At 20 units the player is far outside the range of 5, so the tank closes in and its cannon stays
// silent.
TEST_F(Boss测试, AFarTankDrivesAtItsTargetWithoutFiring) {
  eng::Object& o = 首领("坦克", {20, 0, 0});
  auto* ai = o.add<敌人AI_Boss_坦克>();
  攻击记录& 炮 = 发射器(o, "火炮");
  ai->火炮发射器 = 炮.object().ref();
  app.run_seconds(2);
  EXPECT_TRUE(炮.时刻.empty());
  EXPECT_LT(o.position().x, 19.5f);
  EXPECT_GT(ai->当前移速, 0);
}

// ---- the crawler ----

TEST_F(Boss测试, TheCrawlersPatternFollowsItsDrawAtTheBounds) {
  struct Case {
    int r, 攻击;
  };
  // The pairs 20/21, 40/41 and 60/61 sit on both sides of each bound, where a wrong comparison
  // would show.
  const Case cases[] = {{0, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}, {60, 3}, {61, 4}, {99, 4}};
  for (const Case& c : cases) EXPECT_EQ(敌人AI_Boss_爬行者::选择攻击(c.r), c.攻击) << c.r;
}

TEST_F(Boss测试, TheCrawlerRipplesAlongItsFourthGroupAndMovesAgainAfter) {
  eng::Object& o = 首领("爬行者", {0, 20, 0});
  auto* ai = o.add<敌人AI_Boss_爬行者>();
  eng::Object& 父 = e.create("组4", &o);
  std::vector<攻击记录*> 组;
  for (int i = 0; i < 3; ++i) 组.push_back(&发射器(父, "发射器", {float(i), 0, 0}));
  ai->发射器组4_父物体 = 父.ref();
  app.run_frames(1);
  // Set by hand, so that a later true can only come from the end of the pattern.
  ai->是否移动 = false;
  const double t0 = 现在();
  ai->开始攻击(4);
  运行到(t0 + 0.5);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(组[i]->时刻.size(), 1u) << i;
    // The emitters fire in list order at 0, 0.2 and 0.4 s.
    EXPECT_NEAR(组[i]->时刻[0] - t0, 0.2 * i, 1e-6) << i;
  }
  EXPECT_FALSE(ai->是否移动);
  运行到(t0 + 3.5);
  EXPECT_FALSE(ai->是否移动);
  // Three steps of 0.2 s and a 3 s rest make 3.6 s; the extra 0.05 s leaves room for whole frames.
  运行到(t0 + 0.6 + 3 + 0.05);
  EXPECT_TRUE(ai->是否移动);
  // A pattern whose group is empty ends at once.
  ai->是否移动 = false;
  ai->开始攻击(2);
  EXPECT_TRUE(ai->是否移动);
}

// ---- the reaper ship ----

TEST_F(Boss测试, TheReapersRingShrinksBelowHalfHealthAndSpinsFasterTheMoreItIsHurt) {
  struct Case {
    int 生命;
    bool 缩小;
    float 倍率;
  };
  // The factor is 1 plus the share of health lost, so 600 of 1000 gives 1.4. Exactly half health
  // does not shrink the ring yet.
  const Case cases[] = {{1000, false, 1}, {600, false, 1.4f}, {500, false, 1.5f}, {400, true, 1.6f}, {0, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.生命);
    EXPECT_EQ(敌人AI_Boss_死神飞船::防护圈缩小(c.生命, 1000), c.缩小);
    EXPECT_NEAR(敌人AI_Boss_死神飞船::受伤倍率(c.生命, 1000), c.倍率, 1e-5f);
  }
}

TEST_F(Boss测试, EveryHitOnTheReaperAt40PercentShrinksItsRingAndSpinsItAt1Point6) {
  eng::define_template("测试/Boss/防护圈", [](eng::Builder& b) { b.root().add<eng::Animator>(); });
  eng::Object& o = 首领("死神飞船", {0, 10, 0}, 1000);
  auto* ai = o.add<敌人AI_Boss_死神飞船>();
  ai->防护圈参照 = eng::Ref<eng::Object>(e.load("测试/Boss/防护圈"));
  // The ring has to exist before its animator is fetched below.
  app.run_frames(2);
  ASSERT_NE(ai->防护圈.get(), nullptr) << "the ring is made at once";
  EXPECT_EQ(ai->防护圈->parent(), &o);
  eng::Animator* 圈 = ai->防护圈->get<eng::Animator>();
  // Clears whatever the ring's creation may have set, so the checks see only triggers from the
  // hits.
  圈->reset_trigger("缩小");
  圈->reset_trigger("放大");
  auto* a = o.get<敌人属性>();
  a->生命 = 600;
  打(o, 0);
  // consume_trigger also clears the trigger, so each later success needs a new one from a new hit.
  EXPECT_TRUE(圈->consume_trigger("放大"));
  EXPECT_FALSE(圈->trigger_set("缩小"));
  EXPECT_NEAR(ai->防护圈旋转速度, 60 * 1.4f, 1e-3f);
  a->生命 = 400;
  打(o, 0);
  EXPECT_TRUE(圈->consume_trigger("缩小"));
  EXPECT_NEAR(ai->防护圈旋转速度, 60 * 1.6f, 1e-3f);
  打(o, 0);
  EXPECT_TRUE(圈->consume_trigger("缩小")) << "on every hit";
  EXPECT_FALSE(圈->trigger_set("放大"));
  // The ship itself flies up to twice as fast as it is hurt.
  app.run_frames(1);
  // Unlike the ring's spin, the speed is read a frame after the hit. With a base of 1 it is 1.6.
  EXPECT_NEAR(a->移速, ai->基础移速 * 1.6f, 1e-4f);
}

// ---- the ice egg ----

TEST_F(Boss测试, TouchingTheIceEggWipesOutThePlayersWholeShield) {
  // Kinematic bodies stay where the test puts them, so only set_position brings the two together.
  玩家->add<eng::Body>()->kinematic = true;
  玩家->add<eng::Volume>(eng::Volume::circle(0.5f));
  eng::Object& o = 首领("冰蛋", {3, 0, 0});
  o.add<eng::Body>()->kinematic = true;
  o.add<eng::Volume>(eng::Volume::circle(1, true));
  auto* ai = o.add<敌人AI_Boss_冰蛋>();
  ai->执行 = 敌人AI_Boss_冰蛋::保持距离;  // keeps away for now
  玩家状态::护盾 = 80;
  app.run_frames(3);
  EXPECT_EQ(玩家状态::护盾, 80);
  // The radii add up to 1.5: at 3 apart the circles are clear of each other, at 0.8 they overlap.
  o.set_position({0.8f, 0, 0});
  app.run_frames(2);
  EXPECT_EQ(玩家状态::护盾, 0);
}

TEST_F(Boss测试, KeepingItsDistanceTheIceEggHealsATenthOfAPercentEveryTenthOfASecondAfterFiveSeconds) {
  EXPECT_EQ(敌人AI_Boss_冰蛋::每次回复(1000), 1);
  // A thousandth in whole numbers loses its fraction, so a maximum below 1000 heals nothing.
  EXPECT_EQ(敌人AI_Boss_冰蛋::每次回复(999), 0);
  EXPECT_EQ(敌人AI_Boss_冰蛋::每次回复(25000), 25);
  // The ram factor grows by 0.3 times the share of health lost: half gives 1.15, all gives 1.3.
  EXPECT_NEAR(敌人AI_Boss_冰蛋::冲撞倍率(500, 1000), 1.15f, 1e-5f);
  EXPECT_NEAR(敌人AI_Boss_冰蛋::冲撞倍率(0, 1000), 1.3f, 1e-5f);

  eng::Object& o = 首领("冰蛋", {0, 30, 0}, 4000);
  auto* ai = o.add<敌人AI_Boss_冰蛋>();
  ai->执行 = 敌人AI_Boss_冰蛋::保持距离;
  app.run_frames(1);
  // The maximum is taken from the starting health, before the test lowers it. 4000 heals 4 at a
  // time, where 3000 would heal 3.
  ASSERT_EQ(ai->最大生命, 4000);
  auto* a = o.get<敌人属性>();
  a->生命 = 3000;
  运行到(4.9);
  EXPECT_EQ(a->生命, 3000) << "nothing in the first 5 s";
  运行到(7.0);
  const int 两秒 = a->生命 - 3000;
  // Two seconds hold 20 heals of 4; one more or less is allowed for frame timing.
  EXPECT_GE(两秒, 4 * 19);
  EXPECT_LE(两秒, 4 * 21);
  运行到(12);
  // Five seconds of healing are 50 heals, and one extra makes the limit 204.
  EXPECT_LE(a->生命 - 3000, 4 * 51) << "at most 10 s of keeping away, the last 5 healing";
}

}  // namespace
