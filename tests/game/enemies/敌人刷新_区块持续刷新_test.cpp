// The block continuous spawner: registration keeps a block's first rows, a
// row spawns as soon as the player is in its block and then every 刷新频率,
// cool-downs run only in that block and from the row's level on, and empty
// rows spawn nothing.
#include "game/enemies/敌人刷新_区块持续刷新.h"
#include "敌人刷新测试夹具.h"

namespace {

struct 区块刷怪测试 : 刷怪测试 {
  敌人刷新_区块持续刷新* 刷怪器 = nullptr;

  void SetUp() override {
    // Adding the component empties the static registry, so it must be there before a test
    // registers its rows.
    刷怪器 = e.create("区块刷怪").add<敌人刷新_区块持续刷新>();
  }
  区块敌人持续刷新刷新 行(const std::string& 名, float 频率, int 数量, int 最低难度 = 1, float 冷却 = 0) {
    区块敌人持续刷新刷新 r;
    r.敌人 = 模板(名);
    r.刷新频率 = 频率;
    r.每波数量 = 数量;
    r.最低出现难度 = 最低难度;
    // The time left until the row's first wave, not its period: with 0 the row is due as soon as
    // the player enters.
    r.冷却时间 = 冷却;
    return r;
  }
  // Returns the row inside the registry itself, so a test can watch its cool-down run. The block
  // must be registered and hold row i, since neither is checked.
  区块敌人持续刷新刷新& 登记行(const std::string& 区块, size_t i = 0) { return (*敌人刷新_区块持续刷新::刷新组.find(区块))[i]; }
};

}  // namespace

TEST_F(区块刷怪测试, StartingClearsTheRegistry) {
  敌人刷新_区块持续刷新::添加区块持续刷新敌人("旧区块", {行("甲", 1, 1)});
  敌人刷新_区块持续刷新::进入区块("旧区块");
  // No frame runs before the checks, so adding the component must already have cleared both the
  // rows and the current block.
  e.create("新场景").add<敌人刷新_区块持续刷新>();
  EXPECT_TRUE(敌人刷新_区块持续刷新::刷新组.empty());
  EXPECT_TRUE(敌人刷新_区块持续刷新::当前所在区块名.empty());
}

TEST_F(区块刷怪测试, TheFirstRegistrationOfANameStays) {
  敌人刷新_区块持续刷新::添加区块持续刷新敌人("(0, 16)", {行("甲", 5, 1)});
  // Differs in template and in number of rows, so replacing the first list or merging into it
  // would both be noticed.
  敌人刷新_区块持续刷新::添加区块持续刷新敌人("(0, 16)", {行("乙", 1, 3), 行("乙", 1, 3)});
  ASSERT_EQ(敌人刷新_区块持续刷新::刷新组.size(), 1u);
  ASSERT_EQ(敌人刷新_区块持续刷新::刷新组.find("(0, 16)")->size(), 1u);
  敌人刷新_区块持续刷新::进入区块("(0, 16)");
  app.run_seconds(1);
  EXPECT_EQ(出生数("甲"), 1u);
  EXPECT_EQ(出生数("乙"), 0u);
}

TEST_F(区块刷怪测试, ARowSpawnsOnEntryThenEveryPeriod) {
  敌人刷新_区块持续刷新::添加区块持续刷新敌人("A", {行("甲", 2, 2)});
  app.run_seconds(3);
  EXPECT_TRUE(g_出生.empty()) << "the player is in no block";
  敌人刷新_区块持续刷新::进入区块("A");
  app.run_seconds(0.25);
  EXPECT_EQ(出生数("甲"), 2u) << "a fresh row spawns within the first tick";
  // The first wave sets the cool-down to 2, and the ticks since then have taken a little off. The
  // tolerance of 0.11 allows for one tick more or less.
  EXPECT_NEAR(登记行("A").冷却时间, 2 - 0.2f, 0.11f);
  // At 3.25 s after entry the waves due at about 0.1 and 2.1 s have come and the one at 4.1 s has
  // not: two waves of 2.
  app.run_seconds(3);
  EXPECT_EQ(出生数("甲"), 4u) << "then a wave every 2 s";
  for (const eng::Ref<eng::Object>& o : 敌人组->children()) EXPECT_TRUE(o->active_self());
}

TEST_F(区块刷怪测试, CoolDownsRunOnlyInTheirBlock) {
  敌人刷新_区块持续刷新::添加区块持续刷新敌人("A", {行("甲", 10, 1, 1, 1)});
  敌人刷新_区块持续刷新::添加区块持续刷新敌人("B", {行("乙", 10, 1, 1, 1)});
  敌人刷新_区块持续刷新::进入区块("B");
  app.run_seconds(3);
  EXPECT_FLOAT_EQ(登记行("A").冷却时间, 1) << "frozen while the player is elsewhere";
  EXPECT_EQ(出生数("乙"), 1u);
  敌人刷新_区块持续刷新::进入区块("A");
  // 0.85 s is short of the cool-down of 1 s and 1.15 s is past it. Had the 3 s spent in block B
  // counted, the enemy would have come at once.
  app.run_seconds(0.85);
  EXPECT_EQ(出生数("甲"), 0u);
  app.run_seconds(0.3);
  EXPECT_EQ(出生数("甲"), 1u) << "the cool-down ran out 1 s after entering";
}

TEST_F(区块刷怪测试, ARowBelowItsLevelIsSilentAndFrozen) {
  玩家状态::困难等级 = 2;
  敌人刷新_区块持续刷新::添加区块持续刷新敌人("A", {行("甲", 3, 1, 3, 0.5f), 行("乙", 3, 1, 2, 0)});
  敌人刷新_区块持续刷新::进入区块("A");
  // Long enough for two waves of the second row, at about 0.1 and 3.1 s, while the first keeps its
  // full 0.5 s until the level rises.
  app.run_seconds(5);
  EXPECT_EQ(出生数("甲"), 0u);
  EXPECT_FLOAT_EQ(登记行("A").冷却时间, 0.5f);
  EXPECT_EQ(出生数("乙"), 2u) << "the row of level 2 goes on";
  玩家状态::困难等级 = 3;
  app.run_seconds(0.65);
  EXPECT_EQ(出生数("甲"), 1u) << "from level 3 on the cool-down runs";
}

TEST_F(区块刷怪测试, EmptyRowsSpawnNothing) {
  区块敌人持续刷新刷新 无模板 = 行("甲", 1, 3);
  // Count and period stay valid here, so the missing template alone must keep this row silent.
  无模板.敌人.reset();
  敌人刷新_区块持续刷新::添加区块持续刷新敌人("A", {行("甲", 1, 0), 行("甲", 1, -1), 无模板});
  敌人刷新_区块持续刷新::进入区块("A");
  app.run_seconds(3);
  EXPECT_EQ(g_出生.size(), 0u);
  EXPECT_EQ(敌人组->child_count(), 0u);
}

TEST_F(区块刷怪测试, TheSpawnerEnablesTheAfterDeathSpawns) {
  EXPECT_NE(敌人死亡后::刷新敌人_随机, nullptr);
  // The hook is static and was already set by the spawner from SetUp. Emptying it first proves
  // that adding another spawner sets it again.
  敌人死亡后::刷新敌人_随机 = nullptr;
  e.create("另一个").add<敌人刷新_区块持续刷新>();
  EXPECT_NE(敌人死亡后::刷新敌人_随机, nullptr);
}
