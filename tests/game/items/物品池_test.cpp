// The pools: which tier lists each kind is, which are copies, and drawing from them.
#include <map>
#include <optional>

#include "engine/core/engine.h"
#include "game/core/字典.h"
#include "game/items/商店系统.h"
#include "game/items/物品池.h"
#include "../core/游戏测试夹具.h"

namespace {

using 组 = 物品池::物品组;

// Lists are shared pointers because a pool can be the tier list itself; the tests change a list or
// compare pointers to tell sharing from copying.
组 列表(std::vector<int> ids) { return std::make_shared<std::vector<int>>(std::move(ids)); }

/// Five tiers whose items say their tier: tier k holds k*100+1 and k*100+2.
std::vector<组> 五个等级() {
  std::vector<组> t;
  // Tier 0 gives 1 and 2, and tier 4 gives 401 and 402, so an ID divided by 100 names its tier.
  for (int k = 0; k < 5; ++k) t.push_back(列表({k * 100 + 1, k * 100 + 2}));
  return t;
}

struct 物品池测试 : 游戏测试 {};

}  // namespace

TEST_F(物品池测试, EveryKindHoldsItsTiers) {
  物品池::构建(五个等级());
  struct 行 { 物品池类型 类型; std::vector<int> 内容; };
  // The weapon pools are tiers 0, 1 and 2, the chest pools join tiers 0 to 3, and 芯片 joins tiers 2
  // to 4. 高级 and 最高级 both hold tier 3. 低级 takes nothing from the tiers: its three IDs are fixed.
  const 行 表[] = {
      {物品池类型::最低级, {1, 2}},
      {物品池类型::低级, {10001, 10002, 10004}},
      {物品池类型::中级, {201, 202}},
      {物品池类型::高级, {301, 302}},
      {物品池类型::最高级, {301, 302}},
      {物品池类型::武器_低级, {1, 2}},
      {物品池类型::武器_中级, {101, 102}},
      {物品池类型::武器_高级, {201, 202}},
      {物品池类型::抽奖机, {}},
      {物品池类型::宝箱_武器, {1, 2, 101, 102, 201, 202, 301, 302}},
      {物品池类型::宝箱_道具, {1, 2, 101, 102, 201, 202, 301, 302}},
      {物品池类型::芯片, {201, 202, 301, 302, 401, 402}},
  };
  // The sizes must match so that a pool added without a row here is noticed. 抽奖机 counts as well:
  // it has an entry, though an empty one.
  EXPECT_EQ(物品池::池.size(), std::size(表));
  for (const 行& r : 表) {
    SCOPED_TRACE(static_cast<int>(r.类型));
    ASSERT_NE(物品池::池.find(r.类型), nullptr);
    EXPECT_EQ(物品池::内容(r.类型), r.内容);
  }
}

TEST_F(物品池测试, TierPoolsFollowTheirTierWhileChestPoolsKeepTheirCopy) {
  auto 等级 = 五个等级();
  物品池::构建(等级);
  // The currency item leaves tier 0 after the pools were built.
  等级[0]->erase(等级[0]->begin());
  EXPECT_EQ(物品池::内容(物品池类型::最低级), (std::vector<int>{2}));
  EXPECT_EQ(物品池::内容(物品池类型::武器_低级), (std::vector<int>{2}));
  EXPECT_EQ(物品池::内容(物品池类型::宝箱_武器).front(), 1);
  EXPECT_EQ(物品池::内容(物品池类型::宝箱_道具).front(), 1);
}

TEST_F(物品池测试, MissingTiersContributeNothing) {
  // Tiers 3 and 4 are absent, so 高级 is empty and 芯片, which joins tiers 2 to 4, is left with 201
  // alone.
  物品池::构建({列表({1}), 列表({101}), 列表({201})});
  EXPECT_TRUE(物品池::内容(物品池类型::高级).empty());
  EXPECT_TRUE(物品池::内容(物品池类型::最高级).empty());
  EXPECT_EQ(物品池::内容(物品池类型::芯片), (std::vector<int>{201}));
  EXPECT_EQ(物品池::内容(物品池类型::宝箱_道具), (std::vector<int>{1, 101, 201}));
  EXPECT_FALSE(物品池::抽取(物品池类型::高级).has_value());
}

TEST_F(物品池测试, BeforeBuildingEveryPoolIsEmpty) {
  // 池 is static, so this holds only if pools built by earlier tests have been cleared.
  EXPECT_TRUE(物品池::池.empty());
  EXPECT_TRUE(物品池::内容(物品池类型::低级).empty());
  EXPECT_FALSE(物品池::抽取(物品池类型::低级).has_value());
}

TEST_F(物品池测试, DrawsAreUniformMembersOfThePool) {
  物品池::构建(五个等级());
  eng::rng().reseed(7);
  std::map<int, int> 次数;
  for (int i = 0; i < 3000; ++i) {
    std::optional<int> id = 物品池::抽取(物品池类型::宝箱_武器);
    ASSERT_TRUE(id.has_value());
    ++次数[*id];
  }
  const auto& 池 = 物品池::内容(物品池类型::宝箱_武器);
  // This has to come before the loop, because 次数[id] inserts a zero for an ID that was never drawn
  // and would hide the gap.
  EXPECT_EQ(次数.size(), 池.size());
  for (int id : 池) {
    SCOPED_TRACE(id);
    // Eight IDs share 3000 draws, so about 375 each is expected and 276 to 474 is accepted. The
    // fixed seed keeps the outcome repeatable.
    EXPECT_GT(次数[id], 3000 / 8 - 100);
    EXPECT_LT(次数[id], 3000 / 8 + 100);
  }
}

TEST_F(物品池测试, TheResetListEmptiesThePools) {
  物品池::构建(五个等级());
  运行重置::全部重置();
  EXPECT_TRUE(物品池::池.empty());
}

TEST_F(物品池测试, EachRunStartRefillsTheShopsTiersInPlaceAndBuildsThePoolsOnThem) {
  for (auto [id, 价] : {std::pair{11, 500}, {12, 3000}, {13, 0}, {14, 90000}})
    字典::配置道具(配件类(id, "炮台", "", "机枪", 价, 道具种类::炮台, 配件部位::攻击A));
  eng::Object& sys = e.create("商店");
  // The object stays inactive until 等级划分 is filled, so the shop does not start up with tiers that
  // are not yet set.
  sys.set_active(false);
  商店系统* 商店 = sys.add<商店系统>();
  auto 等级 = [](int lo, int hi) {
    道具等级划分 t;
    t.最低价格 = lo;
    t.最高价格 = hi;
    return t;
  };
  // Price 500 falls into the first tier and 3000 into the second. A price of 0 is below the first
  // tier's minimum of 1, and 90000 is above the last maximum.
  商店->等级划分 = {等级(1, 1000), 等级(1000, 10000)};
  sys.set_active(true);
  ASSERT_EQ(商店系统::道具等级划分.size(), 2u);
  const auto 第一组 = 商店系统::道具等级划分[0].物品组;
  // Only the second and third runs can show items left over from a previous start or a list that
  // was replaced instead of refilled.
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    商店->初始化();
    // 13 (no value) and 14 (above the last tier) go nowhere; no run adds to the last one's lists.
    EXPECT_EQ(*商店系统::道具等级划分[0].物品组, (std::vector<int>{11}));
    EXPECT_EQ(*商店系统::道具等级划分[1].物品组, (std::vector<int>{12}));
    EXPECT_EQ(商店系统::道具等级划分[0].物品组, 第一组) << "the same list, emptied in place";
    EXPECT_EQ(商店->等级划分[0].物品组, 第一组) << "the shop's tiers share it";
    EXPECT_EQ(物品池::内容(物品池类型::武器_低级), (std::vector<int>{11}));
    EXPECT_EQ(物品池::内容(物品池类型::武器_中级), (std::vector<int>{12}));
    EXPECT_EQ(物品池::池[物品池类型::最低级], 第一组) << "the tier pools are the tier lists";
  }
}
