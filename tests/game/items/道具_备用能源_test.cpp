// Backup power: a hit that leaves the player below a fifth of the maximum
// life starts a ten-second use of 60 steps restoring the whole life and
// shield; the unit goes when the use ends, then the cooldown runs.
#include "game/items/道具_备用能源.h"

#include "道具测试夹具.h"

namespace {
constexpr int k备用能源 = 10506;
}  // namespace

struct 备用能源测试 : 道具测试 {
  道具_备用能源* 给备用能源(int n) {
    模板<道具_备用能源>(k备用能源);
    给(k备用能源, n);
    return 道具<道具_备用能源>(k备用能源);
  }
  /// A hit from 25 % to 15 % of the maximum life, applied as the player state applies it.
  void 重击() {
    玩家状态::生命 = 250;
    受伤(100);
    玩家状态::生命 = 150;
    玩家状态::护盾 = 0;
  }
};

TEST_F(备用能源测试, AHitBelowAFifthStartsATenSecondUseThatRestoresEverything) {
  auto* p = 给备用能源(2);
  ASSERT_TRUE(p);
  受伤(100);
  EXPECT_FALSE(p->使用中) << "1000 − 100 stays above a fifth";
  重击();
  EXPECT_TRUE(p->使用中);
  app.run_seconds(5.0);
  EXPECT_NEAR(p->已回复次数(), 30, 1);
  EXPECT_NEAR(玩家状态::生命, 150 + 500, 20);
  EXPECT_EQ(玩家状态::玩家道具[k备用能源], 2) << "the unit goes at the end of the use";
  app.run_seconds(5.1);
  EXPECT_FALSE(p->使用中);
  EXPECT_EQ(p->已回复次数(), 60);
  EXPECT_EQ(玩家状态::生命, 1000);
  EXPECT_EQ(玩家状态::护盾, 100);
  EXPECT_EQ(玩家状态::玩家道具[k备用能源], 1);
  EXPECT_TRUE(p->冷却中);
  EXPECT_NEAR(p->t, 10, 0.2);
  app.run_seconds(10.1);
  EXPECT_FALSE(p->冷却中);
}

TEST_F(备用能源测试, AHitDuringTheCooldownMarksAUseThatStartsWhenItIsOver) {
  auto* p = 给备用能源(3);
  重击();
  app.run_seconds(10.2);
  ASSERT_TRUE(p->冷却中);
  重击();
  EXPECT_TRUE(p->使用中);
  app.run_seconds(5);
  EXPECT_EQ(p->已回复次数(), 0) << "waits for the cooldown";
  EXPECT_EQ(玩家状态::生命, 150);
  app.run_seconds(6);
  EXPECT_FALSE(p->冷却中);
  EXPECT_GT(玩家状态::生命, 150);
}

TEST_F(备用能源测试, TheUseThatTakesTheLastUnitEndsTheItemOnceAndSafely) {
  const size_t 之前 = 总线->受伤.size();
  auto* p = 给备用能源(1);
  EXPECT_EQ(总线->受伤.size(), 之前 + 1);
  eng::Ref<eng::Object> o = p->object().ref();
  重击();
  app.run_seconds(10.2);
  EXPECT_FALSE(o.get()) << "gone with its last unit";
  EXPECT_EQ(玩家状态::玩家道具.find(k备用能源), nullptr);
  EXPECT_EQ(玩家状态::被动道具追踪.find(k备用能源), nullptr);
  EXPECT_EQ(总线->受伤.size(), 之前);
  EXPECT_EQ(玩家状态::生命, 1000) << "the whole use was given";
}

TEST_F(备用能源测试, Description) {
  auto* p = 给备用能源(1);
  EXPECT_EQ(p->描述, "  当生命少于 <color=#FF0000>20%</color> 时,缓慢恢复100%的生命与护盾,冷却: 10\n <color=#FF0000>消耗道具</color> \n ");
}
