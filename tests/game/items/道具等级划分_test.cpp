// Rarity tiers: an item's tier by price at the tier bounds.
#include "game/items/道具等级划分.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
道具等级划分 档(int 低, int 高) {
  道具等级划分 t;
  t.最低价格 = 低;
  t.最高价格 = 高;
  return t;
}
}  // namespace

TEST(道具等级划分测试, ThePriceFindsTheFirstTierHoldingIt) {
  // A tier holds its lowest price but not its highest, so 5000 falls in tier 1. A price that no
  // tier holds, such as -1 or 1000000, yields the number of tiers, here 4.
  const std::vector<道具等级划分> tiers = {档(0, 5000), 档(5000, 20000), 档(20000, 50000), 档(50000, 1000000)};
  struct Case {
    int 价格, 等级;
  } cases[] = {{0, 0},      {4999, 0},    {5000, 1},    {19999, 1},  {20000, 2},       {49999, 2},
               {50000, 3},  {999999, 3},  {1000000, 4}, {-1, 4},     {2000000000, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.价格);
    EXPECT_EQ(道具等级划分::等级(tiers, c.价格), c.等级);
  }
}

TEST(道具等级划分测试, OverlapsGoToTheFirstAndGapsToNone) {
  const std::vector<道具等级划分> tiers = {档(0, 100), 档(50, 200), 档(300, 400)};
  EXPECT_EQ(道具等级划分::等级(tiers, 60), 0);
  EXPECT_EQ(道具等级划分::等级(tiers, 150), 1);
  EXPECT_EQ(道具等级划分::等级(tiers, 250), 3);
  // An empty list also yields its size, 0, so a result is a valid index only when it is less than
  // the number of tiers.
  EXPECT_EQ(道具等级划分::等级({}, 0), 0);
}

TEST(道具等级划分测试, ACopySharesTheItemList) {
  道具等级划分 a = 档(0, 100);
  道具等级划分 b = a;
  b.物品组->push_back(10001);
  ASSERT_EQ(a.物品组->size(), 1u);
  EXPECT_EQ((*a.物品组)[0], 10001);
}
