// M and S: a streak of hits, capped per unit, cleared by a pause, turned into
// damage immunity (M, at most 30 %) or attack (S) once per period.
#include "game/items/道具_连击.h"

#include "道具测试夹具.h"

namespace {
constexpr int kS = 10213;
constexpr int kM = 10214;
}  // namespace

struct M例 {
  int n;
  int 被击;
  int 积分;
  int 免伤;
};

TEST_F(道具测试, MCountsTheHitsTakenUpToItsCapAndBreaksAfterFiveSeconds) {
  const M例 表[] = {{1, 100, 100, 20}, {1, 150, 100, 20}, {2, 200, 200, 30}, {1, 12, 12, 2}};
  for (const M例& c : 表) {
    SCOPED_TRACE(std::to_string(c.n) + " units, " + std::to_string(c.被击) + " hits");
    模板<道具_M>(kM);
    给(kM, c.n);
    // Hits a frame apart, far within the five seconds.
    for (int i = 0; i < c.被击; ++i) {
      受伤(1);
      if (i % 10 == 0) app.run_frames(1);
    }
    auto* m = 道具<道具_M>(kM);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->当前积分, c.积分);
    // The next tick holds the streak; its period ends within two.
    EXPECT_EQ(跑周期(2).伤害免疫, c.免伤);
    app.run_seconds(3.2);
    EXPECT_EQ(m->当前积分, 0) << "five seconds without a hit";
    给(kM, -c.n);
  }
}

TEST_F(道具测试, MDescribesItsCapAndTheStreakNow) {
  模板<道具_M>(kM);
  给(kM, 2);
  for (int i = 0; i < 12; ++i) 受伤(1);
  auto* m = 道具<道具_M>(kM);
  m->刷新描述();
  EXPECT_EQ(m->描述,
            "  持续受到伤害提升伤害免疫,最大提升: <color=#FF0000>30%</color> (20 * 道具数量)\n "
            "·当前提升伤害免疫: <color=#FF0000>2%</color> \n ·当前被击数: 12");
}

TEST_F(道具测试, SCountsTheHitsLandedAndBreaksAfterOneSecond) {
  模板<道具_S>(kS);
  给(kS, 1);
  for (int i = 0; i < 120; ++i) 命中();
  auto* s = 道具<道具_S>(kS);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->当前积分, 120);
  app.run_seconds(0.5);
  for (int i = 0; i < 30; ++i) 命中();
  s->刷新描述();
  EXPECT_EQ(s->描述,
            "  持续对敌人造成伤害提升攻击力,最大提升: <color=#FF0000>200%</color> (200 * 道具数量)\n "
            "·当前提升攻击力: <color=#FF0000>3%</color> \n ·当前连击数: 150");
  // The tick after these hits comes before the one-second break.
  EXPECT_EQ(跑周期(2).攻击力_加成_百分百, 3) << "150 hits, 50 a point";
  EXPECT_EQ(s->当前积分, 0) << "a second without a hit";
}
