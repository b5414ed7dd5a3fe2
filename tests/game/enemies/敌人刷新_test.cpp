// The wave spawner: its start delay, the formation of a wave, the wave count
// and self-removal, the level range, threat and crowd gates, exact waits
// without jitter, and where off-screen waves go.
#include "game/enemies/敌人刷新.h"
#include "敌人刷新测试夹具.h"

namespace {

struct 波次测试 : 刷怪测试 {
  敌人刷新* 刷怪器(eng::Vec3 at = {}) {
    eng::Object& o = e.create("刷怪器");
    o.set_position(at);
    auto* c = o.add<敌人刷新>();
    c->敌人 = 模板("甲");
    // With this value a wave of one enemy comes every 1.1 s: 0.1 s after the enemy plus the wait
    // of 1 s. The run lengths below are worked out from that.
    c->刷新频率 = 1;
    return c;
  }
};

}  // namespace

TEST_F(波次测试, AFractionalCountRoundsUpIntoTheFormation) {
  敌人刷新* s = 刷怪器({10, 10, 0});
  // 2.5 becomes 3 enemies, at the offsets (−1, 0), (−2, 1) and (−1.5, 1) from the spawner. They
  // appear 0.1 s apart from 7 s on, so all are out by 7.4 s.
  s->每波数量 = 2.5f;
  s->刷新次数 = 1;
  app.run_seconds(6.9);
  EXPECT_TRUE(g_出生.empty()) << "nothing before 7 s";
  app.run_seconds(0.5);
  ASSERT_EQ(g_出生.size(), 3u);
  EXPECT_EQ(g_出生[0].位置, (eng::Vec3{9, 10, 0}));
  EXPECT_EQ(g_出生[1].位置, (eng::Vec3{8, 11, 0}));
  EXPECT_EQ(g_出生[2].位置, (eng::Vec3{8.5f, 11, 0}));
  for (const eng::Ref<eng::Object>& o : 敌人组->children()) EXPECT_FLOAT_EQ(o->angle(), 0);
}

TEST_F(波次测试, TheWaveCountEndsTheSpawner) {
  struct Case {
    int 次数;
    size_t 波数;
    bool 留下;
  };
  // Zero and negative counts mean no limit. Wave 28 comes at 7 + 27 × 1.1 = 36.7 s and wave 29
  // would come at 37.8 s; the run ends between them, at 37.3 s.
  for (const Case c : {Case{3, 3, false}, Case{1, 1, false}, Case{0, 28, true}, Case{-4, 28, true}}) {
    g_出生.clear();
    敌人刷新* s = 刷怪器();
    s->刷新次数 = c.次数;
    const eng::Ref<eng::Object> o = s->owner();
    app.run_seconds(7 + 28 * 1.1 - 0.5);
    EXPECT_EQ(g_出生.size(), c.波数) << "刷新次数 " << c.次数;
    EXPECT_EQ(bool(o), c.留下) << "刷新次数 " << c.次数;
    eng::destroy(o.get());
    app.run_frames(1);
  }
}

TEST_F(波次测试, AReversedLevelRangeIsPutRight) {
  // Levels 0 to 7 reach past both ends of the range 2 to 5, so the ends themselves are shown to
  // count as inside.
  for (int 等级 = 0; 等级 <= 7; ++等级) {
    g_出生.clear();
    玩家状态::困难等级 = 等级;
    敌人刷新* s = 刷怪器();
    s->条件_威胁等级 = {5, 2};
    s->刷新次数 = 1;
    app.run_seconds(7.5);
    EXPECT_EQ(s->条件_威胁等级.x, 2);
    EXPECT_EQ(s->条件_威胁等级.y, 5);
    EXPECT_EQ(g_出生.size(), 等级 >= 2 && 等级 <= 5 ? 1u : 0u) << "level " << 等级;
    eng::destroy(&s->object());
    app.run_frames(1);
  }
}

TEST_F(波次测试, NegativeRangeEndsAreRaisedToZero) {
  敌人刷新* s = 刷怪器();
  // The ends are raised to zero and also put in order: {3, −2} ends up as {0, 3}.
  s->条件_威胁等级 = {3, -2};
  app.run_seconds(7.1);
  EXPECT_EQ(s->条件_威胁等级.x, 0);
  EXPECT_EQ(s->条件_威胁等级.y, 3);
}

TEST_F(波次测试, OnlyOffScreenWavesWaitForACrowdedField) {
  创建玩家({20, 0, 0});
  填充敌人组(110);
  敌人刷新* 固定 = 刷怪器();
  // A single wave keeps the crowd still: 110 fillers and this one enemy make the 111 counted
  // below.
  固定->刷新次数 = 1;
  敌人刷新* 随机 = 刷怪器();
  随机->刷新方式 = 敌人刷新方式::随机位置;
  随机->刷新次数 = 1;
  随机->敌人 = 模板("乙");
  app.run_seconds(12);
  EXPECT_EQ(出生数("甲"), 1u) << "the fixed spawner does not look at the crowd";
  EXPECT_EQ(出生数("乙"), 0u);
  EXPECT_TRUE(随机->位置随机);
  // 111 children now; down to the cap of 100 the random spawner goes on within a second.
  for (int i = 0; i < 11; ++i) eng::destroy(敌人组->child(size_t(i)));
  // Removing 11 leaves exactly 100, so a field that is just at the cap no longer holds the wave
  // back.
  app.run_seconds(1.1);
  EXPECT_EQ(出生数("乙"), 1u);
}

TEST_F(波次测试, WithoutJitterTheWaitsAreExact) {
  敌人刷新* s = 刷怪器();
  s->每波数量 = 3;
  s->刷新频率 = 2;
  s->刷新次数 = 2;
  app.run_seconds(12);
  ASSERT_EQ(g_出生.size(), 6u);
  // In microseconds. Enemies of one wave are 0.1 s apart; between waves that 0.1 s and the 2 s
  // wait add up to 2.1 s.
  const int64_t expected[] = {100000, 100000, 2100000, 100000, 100000};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(g_出生[i + 1].时间 - g_出生[i].时间, expected[i]) << i;
}

TEST_F(波次测试, JitterSpreadsTheWaitsByTheRelativeAmount) {
  敌人刷新* s = 刷怪器();
  s->每波数量 = 1;
  s->刷新频率 = 2;
  s->随机幅度 = 0.5f;
  app.run_seconds(7 + 60);
  ASSERT_GT(g_出生.size(), 20u);
  int64_t lo = INT64_MAX, hi = 0;
  for (size_t i = 1; i < g_出生.size(); ++i) {
    const int64_t d = g_出生[i].时间 - g_出生[i - 1].时间;
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
  // 0.1 × [0.5, 1.5] + 2 × [0.5, 1.5], rounded up to whole frames.
  EXPECT_GE(lo, 微秒(1.04));
  // The longest wait is 0.15 + 3 = 3.15 s, and rounding up to a whole frame adds at most 0.02 s.
  EXPECT_LE(hi, 微秒(3.17));
  EXPECT_GT(hi - lo, 微秒(0.5)) << "the waits vary";
}

TEST_F(波次测试, TheThreatGatesTheWavesAndCanBeCleared) {
  敌人刷新* s = 刷怪器();
  s->条件_城市威胁度 = 50;
  s->刷新清除_城市威胁度 = true;
  s->刷新次数 = 1;
  玩家状态::城市威胁度 = 40;
  // The start delay is over by now, so the threat of 40 against the required 50 is what holds the
  // wave back. The spawner keeps checking, and the raised value is noticed within about a second.
  app.run_seconds(10);
  EXPECT_TRUE(g_出生.empty());
  玩家状态::城市威胁度 = 60;
  app.run_seconds(1.05);
  EXPECT_EQ(g_出生.size(), 1u);
  EXPECT_EQ(玩家状态::城市威胁度, 0) << "reset at the wave";
}

TEST_F(波次测试, OffScreenWavesSurroundThePlayer) {
  创建玩家({100, 50, 0});
  敌人刷新* s = 刷怪器();
  s->刷新方式 = 敌人刷新方式::随机位置;
  s->刷新频率 = 0.1f;
  app.run_seconds(7 + 200 * 0.2);
  std::vector<eng::Vec2> 偏移;
  // Taking off the player's position and the first enemy's formation offset (−1, 0) leaves the
  // point chosen for the wave. The bounds follow as 8 + 6 = 14 and 4.5 + 6 = 10.5.
  for (const 出生记录& r : g_出生) 偏移.push_back(r.位置.xy() - eng::Vec2{100, 50} - eng::Vec2{-1, 0});
  // Half-extents (8, 4.5) plus 4/3 of the orthographic size 4.5.
  检查四边(偏移, 14, 10.5f);
}
