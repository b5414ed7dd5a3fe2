// The shop as a model: the tiers it fills from the catalogue at every run
// start (in place, shared with the pools), the odds upgrade and how the panel
// shows odds, refresh and expansion prices, offers by tier odds, buying,
// the defence mode's offers, selling back, and what it asks of the weapon list.
#include "game/items/商店系统.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ui_graphics.h"
#include "game/core/字典.h"
#include "game/items/物品池.h"
#include "../core/游戏测试夹具.h"

namespace {

/// Writes down what the shop asks of the weapon list.
class 列表端口 : public 表现端口 {
 public:
  // Holds its own copy of the item group, because the call hands it over by reference and the
  // holdings may change afterwards.
  struct 打开记录 {
    eng::Object* 接收者;
    武器列表用途 用途;
    eng::OrderedMap<int, int> 道具组;
    int 最大;
    bool 价格;
  };
  // References to the test's own variables: the port is given away when installed, and the test
  // still has to read the results. Both variables must outlive the port's use.
  std::vector<打开记录>& 打开;
  int& 刷新;
  列表端口(std::vector<打开记录>& o, int& r) : 打开(o), 刷新(r) {}
  void 打开武器列表(eng::Object* 接收者, 武器列表用途 用途, const eng::OrderedMap<int, int>& 道具组, int 最大,
                    bool 价格) override {
    打开.push_back({接收者, 用途, 道具组, 最大, 价格});
  }
  // Counts the calls and ignores the contents.
  void 刷新武器列表显示(const eng::OrderedMap<int, int>&, int) override { ++刷新; }
};

struct 商店测试 : 游戏测试 {
  商店系统* s = nullptr;

  void SetUp() override {
    // The catalogue is loaded before the shop exists, because the shop fills its tiers from it.
    字典::加载道具();
    eng::Object& o = e.create("游戏系统");
    s = o.add<商店系统>();
    玩家状态::材料 = 0;
  }

  /// A run start, and the second after it (the currency item leaves, the first refresh runs).
  void 开局(bool 等待 = true) {
    s->初始化();
    // Slightly over a second, to pass the point where the currency item leaves the tiers and the
    // free first refresh runs. Without the wait, the state directly after 初始化 can be examined.
    if (等待) app.run_seconds(1.05);
  }
  /// The refresh's draws come from 签 in order (0 once they run out).
  void 脚本抽签(std::deque<float> 签) {
    // The queue is shared, so it lives as long as the function stored in the shop, and copies of
    // that function would go on drawing from the same queue.
    auto q = std::make_shared<std::deque<float>>(std::move(签));
    s->抽签 = [q] {
      if (q->empty()) return 0.0f;
      float u = q->front();
      q->pop_front();
      return u;
    };
  }
  // Copies the odds, so a later comparison shows whether a refused upgrade changed them.
  std::vector<float> 概率() const {
    std::vector<float> p;
    for (const auto& t : s->等级划分) p.push_back(t.当前刷新概率);
    return p;
  }
};

bool 含有(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

}  // namespace

TEST_F(商店测试, TheTiersSpreadTheCatalogueAndPriceZeroIsInNone) {
  const auto& t = 商店系统::道具等级划分;
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].最低价格, 1);
  float 合计 = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    合计 += t[i].当前刷新概率;
    if (i > 0) {
      // Each lower bound must equal the upper bound before it; otherwise some price would fall
      // into no tier or into two.
      EXPECT_EQ(t[i].最低价格, t[i - 1].最高价格) << "no gap between tiers";
    }
  }
  EXPECT_NEAR(合计, 1.0f, 1e-6f);
  开局();
  for (const auto& tier : t) EXPECT_GE(tier.物品组->size(), 5u) << tier.等级名称;
  // Turret 1 (100) is common, 12 (3000) the next tier, 4 (21600), 14 (108000), 64 (432000) above.
  const std::pair<int, int> 例[] = {{1, 0}, {12, 1}, {4, 2}, {14, 3}, {64, 4}, {241, 5}, {10509, 5}, {999999, 0}};
  // 5 is one past the last tier and stands for "in no tier", the result for an item of price 0. An
  // id missing from the catalogue gives 0 instead.
  for (auto [id, k] : 例) EXPECT_EQ(商店系统::道具等级(id), k) << id;
  for (const auto& tier : t) {
    EXPECT_FALSE(含有(*tier.物品组, 241)) << "a price-0 turret is never offered";
    EXPECT_FALSE(含有(*tier.物品组, 10219)) << "the currency item left a second after the start";
  }
  EXPECT_EQ(商店系统::等级颜色(64), t[4].颜色);
  // An item in no tier gets plain white.
  EXPECT_EQ(商店系统::等级颜色(241), (eng::Color{1, 1, 1, 1}));
}

TEST_F(商店测试, RunStartsRefillTheTierGroupsInPlaceWithoutGrowth) {
  // Skips the wait, so the sizes recorded below still include the currency item.
  开局(false);
  // Holds the shared lists, not their contents, so the later comparisons test whether it is the
  // same object. A refill that made new lists would leave the pools with the old ones.
  std::vector<物品池::物品组> 组;
  std::vector<size_t> 大小;
  for (const auto& t : 商店系统::道具等级划分) {
    组.push_back(t.物品组);
    大小.push_back(t.物品组->size());
  }
  EXPECT_TRUE(含有(*组[0], 10219)) << "until the first second has passed";
  const size_t 宝箱池 = 物品池::内容(物品池类型::宝箱_武器).size();
  app.run_seconds(1.05);
  EXPECT_FALSE(含有(*组[0], 10219));
  // Compares addresses: equal contents would not prove that a change to the tier reaches the pool.
  EXPECT_EQ(&物品池::内容(物品池类型::最低级), 组[0].get()) << "the pools hold the tier lists themselves";

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    开局();
    for (size_t i = 0; i < 组.size(); ++i) {
      EXPECT_EQ(商店系统::道具等级划分[i].物品组, 组[i]) << "the same list object";
      EXPECT_EQ(s->等级划分[i].物品组, 组[i]);
      // The first tier was measured with the currency item inside, so it must now be one shorter;
      // the others keep their size.
      EXPECT_EQ(组[i]->size(), 大小[i] - (i == 0 ? 1 : 0)) << "no growth from run to run";
    }
    EXPECT_EQ(物品池::内容(物品池类型::宝箱_武器).size(), 宝箱池) << "the copied pools keep the currency item";
    EXPECT_TRUE(含有(物品池::内容(物品池类型::宝箱_武器), 10219));
    // A refill that appended without clearing would list turret 12 several times.
    EXPECT_EQ(std::count(组[1]->begin(), 组[1]->end(), 12), 1);
  }
}

// Up to 0.01 is taken from the lowest tiers above the floor of 0.1 and shared among the higher
// ones by what they hold. From {0.6, 0.3, 0.1}, the 0.01 splits 3 : 1 into 0.0075 and 0.0025. From
// {0.105, 0.3, 0.595}, the first gives 0.005 down to the floor, the second gives the other 0.005,
// and the last receives 0.01.
TEST_F(商店测试, TheOddsUpgradeMovesOnePointUpward) {
  struct Case {
    const char* 名称;
    std::vector<float> 前, 后;
    bool 成功;
  };
  const Case cases[] = {
      {"worked numbers", {0.6f, 0.3f, 0.1f}, {0.59f, 0.3075f, 0.1025f}, true},
      {"two givers: the receivers start above the last", {0.105f, 0.3f, 0.595f}, {0.1f, 0.295f, 0.605f}, true},
      {"a tier under the floor gives nothing and takes nothing", {0.05f, 0.6f, 0.35f}, {0.05f, 0.59f, 0.36f}, true},
      {"less than a point moves what can move", {0.104f, 0.1f, 0.796f},
       {0.1f, 0.1f + 0.1f / 0.896f * 0.004f, 0.796f + 0.796f / 0.896f * 0.004f}, true},
      {"receivers holding nothing share equally", {0.2f, 0.0f, 0.0f}, {0.19f, 0.005f, 0.005f}, true},
      {"nothing above the floor: refused", {0.1f, 0.1f, 0.8f}, {0.1f, 0.1f, 0.8f}, false},
      {"the last tier never gives", {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}, false},
      {"one tier has nowhere to give", {1.0f}, {1.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.名称);
    // The function changes the odds in place, so it works on a copy and the starting odds stay
    // available for the sum.
    std::vector<float> p = c.前;
    EXPECT_EQ(商店系统::提升概率(p), c.成功);
    ASSERT_EQ(p.size(), c.后.size());
    float 前和 = 0, 后和 = 0;
    for (size_t i = 0; i < p.size(); ++i) {
      EXPECT_NEAR(p[i], c.后[i], 1e-6f) << i;
      // Receivers that hold nothing have a total weight of 0; sharing by weight would then divide
      // by zero.
      EXPECT_FALSE(std::isnan(p[i]));
      前和 += c.前[i];
      后和 += p[i];
    }
    EXPECT_NEAR(后和, 前和, 1e-6f) << "the total stays";
  }
}

// Cuts off instead of rounding: 0.3075 shows 30.7%, where rounding up would give 30.8%. As a float
// 0.59 is stored slightly below its value, yet it must still read 59.0%.
TEST_F(商店测试, OddsShowAsTruncatedTenthsOfAPercent) {
  const std::pair<float, const char*> cases[] = {{0.59f, "59.0%"}, {0.3075f, "30.7%"}, {0.1025f, "10.2%"},
                                                 {0.45f, "45.0%"}, {0.03f, "3.0%"},    {1.0f, "100.0%"},
                                                 {0.0f, "0.0%"},   {0.12349f, "12.3%"}};
  for (auto [p, text] : cases) EXPECT_EQ(商店系统::概率文本(p), text) << p;
}

TEST_F(商店测试, TheUpgradeIsChargedOnlyWhenItMoves) {
  开局();
  玩家状态::材料 = 2500;
  // Costs 1000 of the 2500 and moves one point out of the first tier, 0.45 to 0.44. The price then
  // rises to 2000.
  EXPECT_TRUE(s->按钮_升级());
  EXPECT_EQ(玩家状态::材料, 1500);
  EXPECT_NEAR(s->等级划分[0].当前刷新概率, 0.44f, 1e-6f);
  EXPECT_EQ(s->当前升级_花费, 2000);
  EXPECT_FALSE(s->按钮_升级()) << "2000 with 1500 held";
  EXPECT_EQ(玩家状态::材料, 1500);

  // Every lower tier at the floor: refused before paying.
  for (auto& t : s->等级划分) t.当前刷新概率 = 0.1f;
  // Brings the sum back to 1 with four tiers at 0.1. There is now enough material, so a refusal
  // can come from the odds alone.
  s->等级划分[4].当前刷新概率 = 0.6f;
  玩家状态::材料 = 5000;
  const std::vector<float> 前 = 概率();
  EXPECT_FALSE(s->按钮_升级());
  EXPECT_EQ(玩家状态::材料, 5000);
  EXPECT_EQ(s->当前升级_花费, 2000);
  EXPECT_EQ(概率(), 前);

  // A new run starts from the start odds again.
  开局();
  EXPECT_NEAR(s->等级划分[0].当前刷新概率, 0.45f, 1e-6f);
  EXPECT_EQ(s->当前升级_花费, 1000);
}

// Refresh and expansion each start at 1000 and rise by 1000 per purchase, independently of each
// other. The automatic refresh at the start does not raise the price.
TEST_F(商店测试, RefreshIsFreeFirstThenDearerAndExpansionTooFromTheStart) {
  玩家状态::材料 = 20000;
  开局();
  EXPECT_EQ(玩家状态::材料, 20000) << "the automatic first refresh is free";
  EXPECT_EQ(s->商店物品.size(), 3u);
  const int 刷新价[] = {1000, 2000, 3000};
  for (int cost : 刷新价) {
    EXPECT_EQ(s->当前刷新_花费, cost);
    const int before = 玩家状态::材料;
    EXPECT_TRUE(s->按钮_刷新());
    EXPECT_EQ(玩家状态::材料, before - cost);
  }
  const int 扩容价[] = {1000, 2000, 3000};
  for (size_t i = 0; i < 3; ++i) {
    const int before = 玩家状态::材料;
    EXPECT_TRUE(s->按钮_扩容());
    EXPECT_EQ(玩家状态::材料, before - 扩容价[i]);
    EXPECT_EQ(s->当前商店容量, 4 + static_cast<int>(i));
  }
  EXPECT_EQ(s->商店物品.size(), 3u) << "the new capacity applies from the next refresh";
  // Six draws for the capacity of six. This fourth paid refresh costs 4000 and brings the next
  // price to 5000.
  脚本抽签({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(s->按钮_刷新());
  EXPECT_EQ(s->商店物品.size(), 6u);
  // One short of the expansion price of 4000 and below the refresh price of 5000, so both must
  // refuse and leave materials, offers, prices and capacity as they were.
  玩家状态::材料 = 3999;
  const std::vector<int> 之前 = s->商店物品;
  EXPECT_FALSE(s->按钮_刷新()) << "5000 with 3999 held";
  EXPECT_FALSE(s->按钮_扩容()) << "4000 with 3999 held";
  EXPECT_EQ(玩家状态::材料, 3999);
  EXPECT_EQ(s->商店物品, 之前);
  EXPECT_EQ(s->当前刷新_花费, 5000);
  EXPECT_EQ(s->当前商店容量, 6);
}

// A draw picks the first tier whose running sum lies above it, so a draw equal to a sum belongs to
// the next tier: 0.449 gives tier 0 and 0.45 gives tier 1.
TEST_F(商店测试, OffersAreDrawnByTierOdds) {
  开局();
  // Enough for the seven refreshes of this test, whose prices climb from 1000 to 7000, 28000
  // together.
  玩家状态::材料 = 100000;
  // Odds 0.45, 0.30, 0.15, 0.07, 0.03: running sums 0.45, 0.75, 0.90, 0.97, 1.00.
  const std::pair<float, int> 签[] = {{0.0f, 0}, {0.449f, 0}, {0.45f, 1}, {0.76f, 2}, {0.93f, 3}, {0.99f, 4}};
  for (auto [r, k] : 签) {
    SCOPED_TRACE(r);
    // One slot means one draw, which ties the single offer to the scripted number.
    s->当前商店容量 = 1;
    脚本抽签({r});
    ASSERT_TRUE(s->按钮_刷新());
    ASSERT_EQ(s->商店物品.size(), 1u);
    EXPECT_EQ(商店系统::道具等级(s->商店物品[0]), k);
  }
  // An empty tier and a draw beyond the total add nothing.
  s->等级划分[1].物品组 = std::make_shared<std::vector<int>>();
  // The running sums become 0.225, 0.375, 0.45, 0.485 and 0.5. Of the draws below, 0.3 meets the
  // emptied tier, 0.9 lies beyond the total, and 0.1 yields the one offer.
  for (auto& t : s->等级划分) t.当前刷新概率 *= 0.5f;
  s->当前商店容量 = 3;
  脚本抽签({0.3f, 0.9f, 0.1f});
  ASSERT_TRUE(s->按钮_刷新());
  ASSERT_EQ(s->商店物品.size(), 1u);
  EXPECT_EQ(商店系统::道具等级(s->商店物品[0]), 0);
}

TEST_F(商店测试, BuyingGrantsOneAndEmptiesTheRow) {
  开局();
  // Sets the offers by hand, with 12 twice: buying it must grant one turret and still clear the
  // whole row, the second 12 included.
  s->商店物品 = {12, 10002, 12};
  玩家状态::材料 = 3000;
  EXPECT_FALSE(s->按钮_购买(10002)) << "5000 with 3000 held";
  EXPECT_EQ(s->商店物品.size(), 3u);
  EXPECT_FALSE(s->按钮_购买(1)) << "not offered";
  EXPECT_EQ(玩家状态::材料, 3000);
  EXPECT_TRUE(s->按钮_购买(12));
  EXPECT_EQ(玩家状态::材料, 0);
  // The lookup gives null for a weapon not held, which is read as 0 so that the check fails
  // instead of crashing.
  EXPECT_EQ(玩家状态::玩家武器.find(12) ? *玩家状态::玩家武器.find(12) : 0, 1);
  EXPECT_TRUE(s->商店物品.empty()) << "the shop shows no offers until the next refresh";
  EXPECT_EQ(玩家状态::本局花费材料, 3000);
}

// The two helpers take the first two places, replacing drawn offers or filling up when too few
// were drawn. Three drawn stay three, one or none becomes two, and four out of five draws stay
// four.
TEST_F(商店测试, TheDefenceOffersAlwaysBeginWithItsTwoHelpers) {
  开局();
  游戏设置::游戏模式 = ::游戏模式::防御模式;
  玩家状态::材料 = 100000;
  struct Case {
    int 容量;
    std::vector<float> 签;
    size_t 个数;
  };
  // A draw of 2 is beyond every tier: nothing is drawn for it.
  const Case cases[] = {{3, {0, 0, 0}, 3}, {3, {0, 2, 2}, 2}, {3, {2, 2, 2}, 2}, {5, {0.5f, 0.5f, 0.5f, 0.5f, 2}, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.个数);
    s->当前商店容量 = c.容量;
    脚本抽签({c.签.begin(), c.签.end()});
    ASSERT_TRUE(s->按钮_刷新());
    ASSERT_EQ(s->商店物品.size(), c.个数);
    EXPECT_EQ(s->商店物品[0], 10611);
    EXPECT_EQ(s->商店物品[1], 10612);
  }
}

TEST_F(商店测试, SellingPaysForWhatReallyLeft) {
  开局();
  // Two turrets, so that selling one leaves one; the passive item is held once, so its second sale
  // finds nothing.
  玩家状态::获取武器(12, 2);
  玩家状态::玩家道具[10219] = 7;
  玩家状态::玩家道具[10002] = 1;
  玩家状态::材料 = 0;
  struct Case {
    int ID;
    int 材料;
  };
  const Case cases[] = {
      {12, 3000},     // one of two turrets
      {10219, 7000},  // every unit of the currency item
      {10002, 5000},  // the last unit of a passive item
      {10002, 0},     // no longer held
      {1, 0},         // never held
      {424242, 0},    // not in the catalogue
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ID);
    const int before = 玩家状态::材料;
    // Goes through the message the weapon list sends on a selection. Payment follows the number
    // that left: seven currency units at 1000 bring 7000, and an item not held brings 0.
    eng::send(&s->object(), 消息::武器列表选中武器, c.ID);
    EXPECT_EQ(玩家状态::材料 - before, c.材料);
  }
  EXPECT_EQ(*玩家状态::玩家武器.find(12), 1);
  // The entry itself must be gone once the last unit is sold, not stay behind with a count of 0.
  EXPECT_FALSE(玩家状态::玩家道具.contains(10219));
  EXPECT_FALSE(玩家状态::玩家道具.contains(10002));
}

TEST_F(商店测试, ThePanelOpensTheWeaponListForSellingAndClosesItBackToDiscarding) {
  std::vector<列表端口::打开记录> 打开;
  int 刷新 = 0;
  // Installed before the shop is opened, so that its requests to the weapon list are recorded.
  表现::安装(std::make_unique<列表端口>(打开, 刷新));
  开局();
  玩家状态::获取武器(1, 2);
  玩家状态::玩家道具[10002] = 3;
  int 事件 = 0, key = 0;
  s->显示刷新事件.add(&key, [&] { ++事件; });
  auto& 文字 = *e.create("容量").add<eng::UiText>();
  s->容量数 = eng::Ref<eng::UiText>(&文字);

  游戏设置::游戏模式 = ::游戏模式::无尽梦魇;
  // This mode must return before anything is opened, leaving both the record and 激活 untouched.
  s->打开UI();
  EXPECT_TRUE(打开.empty()) << "no shop in the nightmare mode";
  EXPECT_FALSE(s->激活);

  游戏设置::游戏模式 = ::游戏模式::无尽模式;
  s->打开UI();
  ASSERT_EQ(打开.size(), 1u);
  EXPECT_EQ(打开[0].接收者, &s->object());
  EXPECT_EQ(打开[0].用途, 武器列表用途::选中);
  EXPECT_TRUE(打开[0].价格);
  EXPECT_EQ(打开[0].最大, 玩家状态::最大道具数量);
  EXPECT_EQ(*打开[0].道具组.find(1), 2);
  EXPECT_EQ(*打开[0].道具组.find(10002), 3);
  EXPECT_TRUE(s->激活);
  EXPECT_GE(事件, 1);
  // Offers held, then capacity: three offers from the first refresh in three places.
  EXPECT_EQ(文字.text, "3/3");
  EXPECT_EQ(刷新, 1) << "the open panel shows the holdings for selling";

  s->商店物品.push_back(424242);
  // Redrawing also tidies the offers: the unknown id would have no price or name to show, so it is
  // removed and the three real offers stay.
  s->刷新显示();
  EXPECT_EQ(s->商店物品.size(), 3u) << "an offer missing from the catalogue is dropped";

  // Closing sends a second open request, without receiver or prices, which puts the list back to
  // discarding.
  s->关闭UI();
  ASSERT_EQ(打开.size(), 2u);
  EXPECT_EQ(打开[1].接收者, nullptr);
  EXPECT_EQ(打开[1].用途, 武器列表用途::丢弃);
  EXPECT_FALSE(打开[1].价格);
  EXPECT_FALSE(s->激活);
  // Taken after closing, so the comparison covers the redraw below and not the one the closing may
  // have caused.
  const int 之前 = 刷新;
  s->刷新显示();
  EXPECT_EQ(刷新, 之前) << "a closed shop leaves the weapon list alone";
}
