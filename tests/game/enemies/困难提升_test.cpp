// Difficulty growth: levels rise after each level's time and the threat
// shows the way there; a cleared field skips a level at the 5 s check;
// levels past the table reuse its last time; empty or zero tables stop the
// growth; no enemy group means no skipping; the default table.
#include <algorithm>

#include "engine/core/log.h"
#include "game/enemies/困难提升.h"
#include "敌人刷新测试夹具.h"

namespace {

// Runs the difficulty component over simulated time and reads the results from the static 玩家状态:
// the level and the threat, which is the percentage of the current level's time already spent.
// 创建难度 keeps one placeholder under the enemy group, because an empty group makes the component
// skip a level at its 5 s check. Tests that want skipping destroy the placeholder after the
// component is made. Times are chosen a little before and after each change, so frame rounding
// cannot decide the result.
struct 困难测试 : 刷怪测试 {
  eng::Object* 占位 = nullptr;
  困难提升* 难度 = nullptr;

  /// The difficulty component with one enemy on the field, so time alone drives the level.
  困难提升* 创建难度(std::vector<float> 表) {
    // Made once and reused when a test builds several components in a loop.
    if (!占位) 占位 = &e.create("敌人", 敌人组);
    难度 = e.create("难度").add<困难提升>();
    难度->困难提升时间 = std::move(表);
    return 难度;
  }
};

}  // namespace

TEST_F(困难测试, EachLevelReadsTheEntryOfItsOwnNumber) {
  玩家状态::困难等级 = 0;
  创建难度({60, 90, 120});
  app.run_seconds(30);
  EXPECT_EQ(玩家状态::困难等级, 0);
  EXPECT_NEAR(玩家状态::城市威胁度, 50, 0.1f) << "level 0 reads entry 0";
  app.run_seconds(30.5);
  EXPECT_EQ(玩家状态::困难等级, 1) << "after 60 s";
  // 60.5 s have passed, so 0.5 s of level 1's 90 s are spent, a threat of about 0.56.
  EXPECT_NEAR(玩家状态::城市威胁度, 0.5f / 90 * 100, 0.1f) << "level 1 reads entry 1";
  app.run_seconds(89);
  EXPECT_EQ(玩家状态::困难等级, 1);
  // Level 1 has now run 0.5 + 89 + 1 = 90.5 s.
  app.run_seconds(1);
  EXPECT_EQ(玩家状态::困难等级, 2) << "after 150 s in all";
  EXPECT_NEAR(玩家状态::城市威胁度, 0.5f / 120 * 100, 0.1f) << "level 2 reads entry 2";
}

TEST_F(困难测试, LevelsRiseAfterEachLevelsTime) {
  创建难度({45, 60, 90, 120});
  app.run_seconds(30);
  // Level 1 reads entry 1, which is 60 s; entry 0 would have raised the level before 30 s were
  // halfway.
  EXPECT_EQ(玩家状态::困难等级, 1);
  EXPECT_NEAR(玩家状态::城市威胁度, 50, 0.1f);
  app.run_seconds(29.5);
  EXPECT_EQ(玩家状态::困难等级, 1);
  app.run_seconds(1);
  EXPECT_EQ(玩家状态::困难等级, 2) << "after 60 s at level 1";
  EXPECT_NEAR(玩家状态::城市威胁度, 0.5f / 90 * 100, 0.1f) << "threat toward level 3";
  app.run_seconds(88.5);
  EXPECT_EQ(玩家状态::困难等级, 2);
  app.run_seconds(1.5);
  EXPECT_EQ(玩家状态::困难等级, 3) << "after 150 s in all";
}

TEST_F(困难测试, AClearedFieldSkipsALevelAtTheNextCheck) {
  创建难度({45, 60, 90, 120});
  app.run_seconds(40);
  eng::destroy(占位);
  app.run_seconds(4.9);
  EXPECT_EQ(玩家状态::困难等级, 1) << "the 40 s check still saw the enemy";
  EXPECT_NEAR(难度->当前时间, 44.9f, 0.1f);
  app.run_seconds(0.2);
  EXPECT_EQ(玩家状态::困难等级, 2) << "raised at the 45 s check";
  EXPECT_LT(难度->当前时间, 0.2f) << "the level timer starts again";
  EXPECT_LT(玩家状态::城市威胁度, 0.3f);
  占位 = &e.create("敌人", 敌人组);
  // About 0.1 s had passed since the skip, so this reaches 89.1 s and the next second crosses 90.
  app.run_seconds(89);
  EXPECT_EQ(玩家状态::困难等级, 2) << "level 2 takes its full 90 s from the skip";
  app.run_seconds(1);
  EXPECT_EQ(玩家状态::困难等级, 3);
}

TEST_F(困难测试, AnEmptyFieldKeepsSkipping) {
  创建难度({60});
  eng::destroy(占位);
  // Checks at 5, 10, 15 and 20 s raise the level from 1 to 5, long before the 60 s entry runs out.
  app.run_seconds(20.1);
  EXPECT_EQ(玩家状态::困难等级, 5) << "one level per 5 s check";
}

TEST_F(困难测试, LevelsPastTheTableReuseTheLastTime) {
  eng::LogCapture log;
  玩家状态::困难等级 = 5;
  创建难度({10, 20});
  app.run_seconds(10);
  // Level 5 has no entry, so the last one, 20 s, applies: 10 s make 50 %.
  EXPECT_NEAR(玩家状态::城市威胁度, 50, 0.2f);
  app.run_seconds(10.5);
  EXPECT_EQ(玩家状态::困难等级, 6);
  app.run_seconds(20);
  EXPECT_EQ(玩家状态::困难等级, 7);
  const auto n = std::count_if(log.lines().begin(), log.lines().end(),
                               [](const eng::LogLine& l) { return l.text.find("困难提升") != std::string::npos; });
  EXPECT_EQ(n, 1) << "said once";
}

TEST_F(困难测试, LevelsBelowTheTableUseItsFirstTime) {
  for (int 等级 : {0, -3}) {
    玩家状态::困难等级 = 等级;
    创建难度({10, 20});
    app.run_seconds(5);
    EXPECT_NEAR(玩家状态::城市威胁度, 50, 0.3f) << 等级;
    // The old component is removed before the next pass, or two would drive the same static level.
    eng::destroy(&难度->object());
    app.run_frames(1);
  }
}

TEST_F(困难测试, NoTimeNoGrowth) {
  struct Case {
    std::vector<float> 表;
    int 起始, 结束;
  };
  // Only the entry of the current level matters. {10, 10, 0, 10} leaves level 1 after 10 s, then
  // stops at level 2's zero although a good entry follows.
  const Case cases[] = {{{}, 1, 1}, {{0}, 1, 1}, {{10, -5, 10}, 1, 1}, {{10, 10, 0, 10}, 1, 2}, {{10, 10, 10, 0}, 2, 3}};
  for (const Case& c : cases) {
    玩家状态::困难等级 = c.起始;
    // A threat other than 0 shows that the component clears it.
    玩家状态::城市威胁度 = 33;
    创建难度(c.表);
    app.run_seconds(60);
    EXPECT_EQ(玩家状态::困难等级, c.结束) << c.表.size() << " entries from level " << c.起始;
    EXPECT_EQ(玩家状态::城市威胁度, 0) << "no progress to show";
    eng::destroy(&难度->object());
    app.run_frames(1);
  }
}

TEST_F(困难测试, WithoutAnEnemyGroupNothingIsSkipped) {
  eng::destroy(敌人组);
  app.run_frames(1);
  eng::LogCapture log;
  // Built without 创建难度, which would create its placeholder under the destroyed group.
  auto* d = e.create("难度").add<困难提升>();
  d->困难提升时间 = {60};
  // 30 s hold several 5 s checks but less than the 60 s of the level, so any rise would come from
  // skipping.
  app.run_seconds(30);
  EXPECT_EQ(玩家状态::困难等级, 1);
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 1u);
}

TEST(困难提升默认表, CoversSixtyLevelsFrom45To120Seconds) {
  const std::vector<float> t = 困难提升::默认困难提升时间();
  ASSERT_EQ(t.size(), 61u) << "levels 1–60 and level 0";
  EXPECT_EQ(t[0], 45);
  EXPECT_EQ(t[1], 45) << "a run starts at level 1";
  EXPECT_EQ(t.back(), 120);
  EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
  EXPECT_EQ(困难提升().困难提升时间, t);
}
