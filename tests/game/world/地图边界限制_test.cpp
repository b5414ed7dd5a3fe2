// The map boundary: the blocks around the player, the block name reported to
// the spawner, the paid unlock and the off-map penalty.
#include "game/world/地图边界限制.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "地图测试夹具.h"

namespace {

// Runs a real boundary object beside a player on a scripted noise map and checks the blocks it
// creates, what unlocking costs and what being off the map does. A test calls 开始 and then runs a
// frame, in which the boundary creates the blocks around the player. Created and decided blocks
// sit in static tables of 区块, while materials, life and bonuses sit in statics of 玩家状态, so tests
// read results there and loops clear them between cases.
struct 边界测试 : 地图测试 {
  eng::Object* 玩家 = nullptr;
  地图边界限制* 边界 = nullptr;

  void 开始(eng::Vec3 位置, std::set<区块坐标> 特殊 = {}, 区块类型 群类型 = 区块类型::普通区块) {
    // The noise script must be in place before the boundary's first frame, since that frame
    // decides the kind of each new block.
    脚本地图(std::move(特殊), 群类型);
    玩家 = &创建玩家(位置);
    边界 = e.create("地图边界").add<地图边界限制>();
  }
};

TEST_F(边界测试, TheFirstFrameCreatesTheTwentyFiveBlocksAroundThePlayer) {
  地图边界限制::是否超出地图 = true;  // left over from an earlier map
  // Blocks are 16 wide and centred on multiples of 16, so (3, -5) still belongs to block (0, 0).
  开始({3, -5, 0});
  app.run_frames(1);
  EXPECT_FALSE(地图边界限制::是否超出地图);
  EXPECT_EQ(区块::已解锁区块.size(), 25u);
  for (int i = -2; i <= 2; ++i)
    for (int j = -2; j <= 2; ++j) EXPECT_TRUE(区块::已解锁区块.contains({i * 16, j * 16}));
  EXPECT_EQ(边界->临时v2, (区块坐标{0, 0}));
  EXPECT_FALSE(边界->超出地图);
  EXPECT_EQ(边界->解锁区块价格, 300) << "the game's price replaces the component's";
}

TEST_F(边界测试, CrossingABorderCreatesTheNewRowAndStayingInsideCreatesNothing) {
  struct Case {
    eng::Vec3 到;
    size_t 新增;
  };
  // The border lies 8 from a block's centre. At x = 9 the centre moves to (16, 0) and one column
  // of 5 is new; a diagonal move adds a row and a column sharing a corner, 5 + 5 - 1 = 9. Exactly
  // (8, -8) already counts as the diagonal neighbour.
  const Case cases[] = {{{7, 7, 0}, 0}, {{-7.9f, 3, 0}, 0}, {{9, 0, 0}, 5}, {{8, -8, 0}, 9}, {{-9, 9, 0}, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.到.x);
    // The block tables outlive the player and the boundary, so without this the next case would
    // not start from 25 blocks.
    清空静态();
    开始({0, 0, 0});
    app.run_frames(1);
    ASSERT_EQ(区块::已解锁区块.size(), 25u);
    const size_t 已知 = 区块::已知区块.size();
    玩家->set_position(c.到);
    app.run_frames(3);
    EXPECT_EQ(区块::已解锁区块.size(), 25u + c.新增);
    EXPECT_EQ(区块::已知区块.size(), 已知 + c.新增) << "nothing is decided without a new block";
    // Both must be gone before the next case, or the old boundary would run beside the new one.
    eng::destroy(玩家);
    eng::destroy(&边界->object());
    app.run_frames(1);
  }
}

TEST_F(边界测试, TheSpawnerHearsTheNameOfTheBlockThePlayerStandsIn) {
  开始({0, 0, 0});
  app.run_frames(2);
  EXPECT_EQ(敌人刷新_区块持续刷新::当前所在区块名, "普通区块");
}

TEST_F(边界测试, UnlockingChargesEveryCreatedBlockAndNeedsEnoughMaterials) {
  // The player's own block is special, and special blocks have no template here, so
  // the player stands off the map among 24 blocks.
  开始({0, 0, 0}, {{0, 0}}, 区块类型::特殊区块1);
  app.run_frames(1);
  ASSERT_EQ(区块::已解锁区块.size(), 24u);
  EXPECT_TRUE(边界->超出地图);
  // Drop to 10 created blocks: 10 × 300 = 3000.
  auto it = 区块::已解锁区块.begin();
  while (区块::已解锁区块.size() > 10) it = 区块::已解锁区块.erase(it);
  struct Case {
    int 材料;
    int 之后;
  };
  // Both cases leave the materials alone for different reasons: 2999 is one short of the price,
  // while 3000 is enough but no block can be made from the missing template.
  for (const Case c : {Case{2999, 2999}, Case{3000, 3000}}) {
    SCOPED_TRACE(c.材料);
    玩家状态::材料 = c.材料;
    边界->解锁区块();
    EXPECT_EQ(玩家状态::材料, c.之后) << "a block whose template is missing costs nothing";
    EXPECT_EQ(区块::已解锁区块.size(), 10u);
  }
  // With the template there, the same unlock creates the block and takes the price.
  区块::已知区块[{0, 0}].类型 = 区块类型::普通区块;
  // The template exists now, so only the price can stop this attempt.
  玩家状态::材料 = 2999;
  边界->解锁区块();
  EXPECT_EQ(玩家状态::材料, 2999);
  EXPECT_EQ(区块::已解锁区块.size(), 10u);
  // The price counts the 10 blocks present before the unlock: 3500 - 3000 = 500. Counting the new
  // one as well would leave 200.
  玩家状态::材料 = 3500;
  边界->解锁区块();
  EXPECT_EQ(玩家状态::材料, 500);
  ASSERT_TRUE(区块::已解锁区块.contains({0, 0}));
  // The off-map state is refreshed by the boundary's own frame, not read back straight after the
  // unlock.
  app.run_frames(1);
  EXPECT_FALSE(边界->超出地图);
}

TEST_F(边界测试, UnlockingAnExistingBlockSwitchesItBackOn) {
  开始({0, 0, 0});
  app.run_frames(1);
  eng::Object* o = 区块::已解锁区块.at({0, 0}).get();
  // The block stays in the table while switched off, so it still counts towards the price: 25 ×
  // 300 = 7500.
  o->set_active(false);
  玩家状态::材料 = 8000;
  边界->解锁区块();
  EXPECT_TRUE(o->active_self());
  EXPECT_EQ(玩家状态::材料, 8000 - 25 * 300);
}

TEST_F(边界测试, TheInteractKeyUnlocksOnlyOffTheMap) {
  // The key table has to be loaded before the lookups below, whose results are dereferenced.
  字典::加载自定义按键();
  开始({0, 0, 0}, {{0, 0}}, 区块类型::特殊区块1);
  app.run_frames(1);
  区块::已知区块[{0, 0}].类型 = 区块类型::普通区块;  // its template exists from now on
  玩家状态::材料 = 30000;
  app.tap(*字典::自定义按键组.find(自定义按键::交互));
  app.run_frames(1);
  EXPECT_EQ(玩家状态::材料, 30000 - 24 * 300);
  EXPECT_TRUE(区块::已解锁区块.contains({0, 0}));
  app.tap(*字典::自定义按键组.find(自定义按键::交互));
  app.run_frames(1);
  EXPECT_EQ(玩家状态::材料, 30000 - 24 * 300) << "inside a block the key does nothing";
}

TEST_F(边界测试, OffTheMapThePlayerIsSlowedAndHurtByTheTimeSpentOffIt) {
  struct Case {
    float 超出时间;
    float 伤害免疫;
    int 伤害;
  };
  // Damage is whole seconds with the fraction dropped: 2.7 costs 2 and 0.4 costs nothing. With
  // immunity 0.5, 3.9 costs 1.
  const Case cases[] = {{2.7f, 0, 2}, {3.9f, 0.5f, 1}, {0.4f, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.超出时间);
    清空静态();
    开始({0, 0, 0});
    app.run_frames(1);
    // A fresh record makes the 50 below come from this call alone; a second penalty would add to
    // it.
    玩家状态::玩家属性加成 = std::make_shared<属性加成类>();
    玩家状态::伤害免疫 = c.伤害免疫;
    玩家状态::生命 = 100;
    边界->超出地图 = true;
    边界->超出时间 = c.超出时间;
    边界->超出地图deBuff();
    EXPECT_EQ(玩家状态::玩家属性加成->移动速度_减少_百分百, 50);
    EXPECT_EQ(玩家状态::生命, 100 - c.伤害);
    边界->超出地图 = false;
    边界->超出地图deBuff();
    EXPECT_EQ(玩家状态::玩家属性加成->移动速度_减少_百分百, 50) << "on the map: no penalty";
    EXPECT_EQ(玩家状态::生命, 100 - c.伤害);
    eng::destroy(玩家);
    eng::destroy(&边界->object());
    app.run_frames(1);
  }
}

TEST_F(边界测试, ThePenaltyRunsOncePerAttributePeriod) {
  开始({0, 0, 0}, {{0, 0}}, 区块类型::特殊区块1);
  app.run_frames(1);
  ASSERT_TRUE(边界->超出地图);
  玩家状态::玩家属性加成 = std::make_shared<属性加成类>();
  // The player state swaps in a fresh record each period; the boundary adds to the live one.
  app.run_seconds(1.1);
  ASSERT_TRUE(玩家状态::玩家属性加成);
  EXPECT_EQ(玩家状态::玩家属性加成->移动速度_减少_百分百, 50);
}

TEST_F(边界测试, TimeOffTheFreeMovementBlocksCountsAfterHalfASecond) {
  开始({0, 0, 0});
  app.run_frames(1);
  地图边界限制::是否超出地图 = true;
  for (int i = 0; i < 24; ++i) 边界->判断是否超出();  // 0.48 s: not yet
  EXPECT_FALSE(边界->超出地图);
  // Each call adds 0.02 s. The 25th lands at about 0.5, where float rounding decides the
  // comparison, so the state is checked after the 26th, at 0.52.
  边界->判断是否超出();
  边界->判断是否超出();
  EXPECT_NEAR(边界->超出时间, 0.52f, 1e-4f);
  EXPECT_TRUE(边界->超出地图);
  地图边界限制::是否超出地图 = false;
  边界->判断是否超出();
  EXPECT_EQ(边界->超出时间, 0);
  EXPECT_FALSE(边界->超出地图);
}

}  // namespace
