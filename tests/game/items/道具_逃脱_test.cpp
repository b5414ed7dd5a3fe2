// Escape: a broken shield speeds the player up for 3 + n seconds, held by the
// maximum-speed bonus every period of the use; the unit goes at its end.
#include "game/items/道具_逃脱.h"

#include "道具测试夹具.h"

namespace {
constexpr int k载体 = 10001;
}  // namespace

TEST_F(道具测试, ABrokenShieldSpeedsThePlayerUpForThreePlusNSeconds) {
  模板<道具_逃脱>(k载体);
  给(k载体, 2);
  auto* p = 道具<道具_逃脱>(k载体);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->描述, "  当护盾被打破时,最大移速提升 ,<color=#FF0000>30%</color> ,持续<color=#FF0000>5</color> (3+道具数量)\n 冷却: 10");
  玩家状态::移动速度 = 10;
  总线->执行_破盾事件(事件_破盾类{});
  EXPECT_TRUE(p->使用中);
  EXPECT_FLOAT_EQ(玩家状态::移动速度, 13);
  周期.clear();
  app.run_seconds(2.01);
  ASSERT_FALSE(周期.empty());
  EXPECT_EQ(周期.back().移动速度_最大_百分比, 30);
  app.run_seconds(3.1);
  EXPECT_FALSE(p->使用中);
  EXPECT_TRUE(p->冷却中);
  EXPECT_EQ(玩家状态::玩家道具[k载体], 1);
  app.run_seconds(2.01);
  EXPECT_EQ(周期.back().移动速度_最大_百分比, 0);
}
