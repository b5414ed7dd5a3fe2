// The catalogue: item rows and their derived paths, merge chains, chest
// grades, key bindings and names, the turret upkeep text, repeated IDs and
// the component's load at creation.
#include "game/core/字典.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/headless/headless_app.h"
#include "game/core/游戏设置.h"
#include "game/core/文件保存与读取.h"
#include "game/core/道具解锁.h"
#include "运行重置守卫.h"

namespace {

// The guard is declared before the app, so it is built first and destroyed last. The catalogue
// tables are static and outlive any single test object, so keep this member order when adding
// fields.
struct 字典测试 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
};

/// Marks a template as a turret with an upkeep, standing in for the turret code.
class 测试炮台 : public eng::Comp<测试炮台> {
 public:
  // Read by the query lambda that the upkeep test installs; the catalogue code itself gets no
  // direct access to this class.
  int 能量消耗 = 0;
};

}  // namespace

// Debug mode adds one row, 100001, which takes the count from 86 to 87. The flag is set before
// each load because the load decides which rows to add. First and last rows are read by position,
// so the table's iteration order is checked as well.
TEST_F(字典测试, ItemCountAndLastItemFollowDebugMode) {
  struct 情形 {
    bool 调试;
    size_t 数量;
    int 最后ID;
  };
  for (const 情形& c : {情形{false, 86, 10612}, 情形{true, 87, 100001}}) {
    SCOPED_TRACE(c.调试);
    游戏设置::打开调试模式 = c.调试;
    字典::加载全部();
    EXPECT_EQ(字典::道具.size(), c.数量);
    EXPECT_EQ((字典::道具.end() - 1)->first, c.最后ID);
    EXPECT_EQ(字典::道具.begin()->first, 1);
  }
  // Works only because the last pass of the loop loaded with debug mode on; with it off the table
  // ends at 10612 and find has no row to return.
  const 配件类& 作弊 = *字典::道具.find(100001);
  EXPECT_EQ(作弊.Name, "作弊属性");
  EXPECT_EQ(作弊.地址, "物体/道具/被动道具/作弊属性");
  EXPECT_EQ(作弊.图片, "Texture/UI/道具图片/100001");
  EXPECT_EQ(作弊.描述, "");
  EXPECT_EQ(作弊.所需材料数, 0);
}

TEST_F(字典测试, ItemsCarryTheirDerivedPathsAndValues) {
  字典::加载全部();
  struct 情形 {
    int ID;
    const char* 地址;
    const char* 图片;
    int 材料;
    道具种类 种类;
    配件部位 部位;
  };
  // Template paths join the kind's folder and the item's name. A turret's picture has a key of its
  // own, which need not match the ID or the name: ID 64 shows picture 7, and 252 shows 巨炮 without
  // its level. The passive items here use their ID as the key.
  const 情形 cases[] = {
      {1, "物体/道具/炮台/轨道炮Lv1", "Texture/UI/炮台图片/1", 100, 道具种类::炮台, 配件部位::攻击A},
      {64, "物体/道具/炮台/导弹发射架Lv4", "Texture/UI/炮台图片/7", 432000, 道具种类::炮台, 配件部位::攻击A},
      {111, "物体/道具/炮台/修复光线Lv1", "Texture/UI/炮台图片/12", 50000, 道具种类::炮台, 配件部位::医疗},
      {131, "物体/道具/炮台/能量护盾Lv1", "Texture/UI/炮台图片/14", 25000, 道具种类::炮台, 配件部位::通用},
      {132, "物体/道具/炮台/能量护盾Lv2", "Texture/UI/炮台图片/45", 150000, 道具种类::炮台, 配件部位::通用},
      {241, "物体/道具/炮台/'利爪'机枪Lv1", "Texture/UI/炮台图片/'利刃'机枪", 0, 道具种类::炮台, 配件部位::攻击A},
      {252, "物体/道具/炮台/巨炮Lv2", "Texture/UI/炮台图片/巨炮", 0, 道具种类::炮台, 配件部位::攻击A},
      {1011, "物体/道具/炮台/维修无人机", "Texture/UI/炮台图片/1002", 55000, 道具种类::炮台, 配件部位::支援},
      {10213, "物体/道具/被动道具/S", "Texture/UI/道具图片/10213", 50000, 道具种类::被动道具, 配件部位::通用},
      {10219, "物体/道具/被动道具/货币1000", "Texture/UI/道具图片/10219", 1000, 道具种类::被动道具, 配件部位::通用},
      {10601, "物体/道具/被动道具/α战机", "Texture/UI/道具图片/10601", 50000, 道具种类::被动道具, 配件部位::通用},
  };
  for (const 情形& c : cases) {
    SCOPED_TRACE(c.ID);
    const 配件类* r = 字典::道具.find(c.ID);
    // Stops the test before a missing row is dereferenced below.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ID, c.ID);
    EXPECT_EQ(r->地址, c.地址);
    EXPECT_EQ(r->图片, c.图片);
    EXPECT_EQ(r->所需材料数, c.材料);
    EXPECT_EQ(r->道具种类, c.种类);
    EXPECT_EQ(r->部位, c.部位);
    EXPECT_EQ(r->描述, "123");
  }
  // Within a family each level is worth six times the one before.
  for (const auto& [id, r] : 字典::道具) {
    // The next level is looked up as id + 1, so a turret with no row at that ID is skipped, as are
    // rows that cost 0. With ID 64 at 432000, a priced ID 63 must cost 72000.
    const 配件类* next = 字典::道具.find(id + 1);
    if (r.道具种类 == 道具种类::炮台 && next && id != 131 && r.所需材料数 > 0) {
      EXPECT_EQ(next->所需材料数, r.所需材料数 * 6) << id;
    }
  }
}

TEST_F(字典测试, ConstructionFormsDeriveTemplateAndPicture) {
  struct 情形 {
    // The table holds finished records, so the argument list picks the constructor under test:
    // seven arguments for the turret form, five for the item form and three for the short form.
    配件类 r;
    const char* 地址;
    const char* 图片;
    配件部位 部位;
    const char* 描述;
    int 材料;
  };
  const 情形 cases[] = {
      // Turret form for kinds other than turrets: item pictures, no slot kind.
      {配件类(5, "芯片A", "d", "k", 7, 道具种类::芯片, 配件部位::医疗), "物体/道具/芯片/芯片A", "Texture/UI/道具图片/k",
       配件部位::通用, "d", 7},
      {配件类(6, "主动A", "d", "k", 7, 道具种类::主动道具, 配件部位::支援), "物体/道具/主动道具/主动A",
       "Texture/UI/道具图片/k", 配件部位::通用, "d", 7},
      // Item form: a turret fits any slot and shows its ID's item picture.
      {配件类(7, "炮A", "d", 9, 道具种类::炮台), "物体/道具/炮台/炮A", "Texture/UI/道具图片/7", 配件部位::通用, "d", 9},
      {配件类(8, "芯片B", "d", 9, 道具种类::芯片), "物体/道具/芯片/芯片B", "Texture/UI/道具图片/8", 配件部位::通用, "d", 9},
      // Short form: a turret fits attack slots and shows the bare picture folder.
      {配件类(9, "炮B", 道具种类::炮台), "物体/道具/炮台/炮B", "Texture/UI/炮台图片/", 配件部位::攻击A, "", 0},
      {配件类(10, "被动B", 道具种类::被动道具), "物体/道具/被动道具/被动B", "Texture/UI/道具图片/10", 配件部位::通用, "", 0},
  };
  for (const 情形& c : cases) {
    SCOPED_TRACE(c.r.Name);
    EXPECT_EQ(c.r.地址, c.地址);
    EXPECT_EQ(c.r.图片, c.图片);
    EXPECT_EQ(c.r.部位, c.部位);
    EXPECT_EQ(c.r.描述, c.描述);
    EXPECT_EQ(c.r.所需材料数, c.材料);
  }
}

TEST_F(字典测试, TurretDescriptionShowsTheUpkeepOfATurretTemplate) {
  // Both templates must exist before the records below are built, because the constructor looks
  // the template up by the path it derives from the name. The part after the last slash must
  // therefore equal 名称 in the cases.
  eng::define_template("物体/道具/炮台/测试炮台有消耗", [](eng::Builder& b) { b.root().add<测试炮台>()->能量消耗 = 35; });
  eng::define_template("物体/道具/炮台/测试炮台无组件", [](eng::Builder&) {});
  // An empty result means that the template has no upkeep to show. The constructor then keeps the
  // text it was given, which is how 测试炮台无组件 ends up with "123".
  字典::能量消耗查询 = [](const eng::Object& t) -> std::optional<int> {
    if (const 测试炮台* c = t.get<测试炮台>()) return c->能量消耗;
    return std::nullopt;
  };
  struct 情形 {
    const char* 名称;
    const char* 描述;
  };
  for (const 情形& c : {情形{"测试炮台有消耗", "消耗能量: 35"}, 情形{"测试炮台无组件", "123"},
                        情形{"测试炮台无模板", "123"}}) {
    SCOPED_TRACE(c.名称);
    EXPECT_EQ(配件类(1, c.名称, "123", "1", 100, 道具种类::炮台, 配件部位::攻击A).描述, c.描述);
  }
  // Only the turret form asks; other kinds keep their text.
  EXPECT_EQ(配件类(1, "测试炮台有消耗", "123", "1", 100, 道具种类::芯片, 配件部位::攻击A).描述, "123");
  EXPECT_EQ(配件类(1, "测试炮台有消耗", "123", 100, 道具种类::炮台).描述, "123");

  // Without a query the turret form must still build a record, although the template with an
  // upkeep of 35 is still defined.
  字典::能量消耗查询 = nullptr;
  EXPECT_EQ(配件类(1, "测试炮台有消耗", "123", "1", 100, 道具种类::炮台, 配件部位::攻击A).描述, "123");
}

TEST_F(字典测试, MergeChainsAndRules) {
  字典::加载全部();
  std::vector<std::pair<int, int>> 链;
  for (const auto& [id, to] : 字典::道具升级) 链.emplace_back(id, to);
  // Pairs are compared in iteration order, so a reordered table fails even when its contents are
  // the same.
  const std::vector<std::pair<int, int>> 期望链 = {
      {1, 2},       {2, 3},       {3, 4},       {11, 12},     {12, 13},     {13, 14},     {21, 22},
      {22, 23},     {41, 42},     {42, 43},     {61, 62},     {62, 63},     {63, 64},     {71, 72},
      {72, 73},     {81, 82},     {82, 83},     {91, 92},     {92, 93},     {101, 102},   {102, 103},
      {103, 104},   {121, 122},   {201, 202},   {202, 203},   {211, 212},   {212, 213},   {221, 222},
      {222, 223},   {231, 232},   {232, 233},   {241, 242},   {242, 243},   {243, 244},   {251, 252},
      {1001, 1002},
  };
  EXPECT_EQ(链, 期望链);
  // Item 132 exists as the second level of 131, but no merge leads to it.
  EXPECT_FALSE(字典::道具升级.contains(131));

  // The rules are the chains plus the family bridges 10, 20, … 100.
  std::vector<int> 规则;
  for (const auto& [id, r] : 字典::配件升级) {
    EXPECT_EQ(r.ID, id);
    EXPECT_EQ(r.数量, 3);
    EXPECT_EQ(r.合成ID, id + 1);
    规则.push_back(id);
  }
  // There are 44 rules: the 36 chain steps above and eight bridges at 10, 20, 40, 60, 70, 80, 90
  // and 100. There is no bridge at 30 or 50. A bridge such as 10 to 11 appears here but not in
  // 道具升级, since that table takes a step only when both ends are items.
  const std::vector<int> 期望规则 = {1,   2,   3,   10,  11,  12,  13,  20,  21,  22,  40,  41,  42,
                                     60,  61,  62,  63,  70,  71,  72,  80,  81,  82,  90,  91,  92,
                                     100, 101, 102, 103, 121, 201, 202, 211, 212, 221, 222, 231, 232,
                                     241, 242, 243, 251, 1001};
  EXPECT_EQ(规则, 期望规则);
  EXPECT_EQ(字典::配件升级.find(10)->合成ID, 11);
}

TEST_F(字典测试, MergeRuleNeedsAnItemAsResult) {
  字典::配置道具(配件类(1, "甲", 道具种类::炮台));
  字典::配置道具(配件类(2, "乙", 道具种类::炮台));
  struct 情形 {
    配件升级类 规则;
    bool 加入规则;
    bool 加入链;
  };
  // The rows share the tables and run in order: the last one is refused only because the first has
  // already added the rule for ID 1.
  const 情形 cases[] = {
      {{1, 3, 2}, true, true},     // both items
      {{0, 3, 1}, true, false},    // bridge from a non-item
      {{2, 3, 3}, false, false},   // result is no item
      {{1, 3, 2}, false, false},   // repeated rule
  };
  eng::LogCapture log;
  for (const 情形& c : cases) {
    SCOPED_TRACE(c.规则.ID);
    // Sizes are taken again before each call, so every row is judged by its own effect and not by
    // the growth left by earlier rows.
    const size_t 规则数 = 字典::配件升级.size(), 链数 = 字典::道具升级.size();
    EXPECT_EQ(字典::配置配件升级(c.规则), c.加入规则);
    EXPECT_EQ(字典::配件升级.size(), 规则数 + (c.加入规则 ? 1 : 0));
    EXPECT_EQ(字典::道具升级.size(), 链数 + (c.加入链 ? 1 : 0));
  }
  // Two of the four rules are refused, but only one error is expected for the whole table, so the
  // two refusals are not logged alike.
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1u);
}

TEST_F(字典测试, RepeatedItemIdIsLoggedAndTheLoadGoesOn) {
  ASSERT_TRUE(字典::配置道具(配件类(10213, "先来", 道具种类::被动道具)));
  eng::LogCapture log;
  // Items are loaded before the merge rules, because a rule whose result is not yet an item is
  // refused and its chain step would be lost.
  字典::加载道具();
  字典::加载配件升级();
  字典::加载宝箱();
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1u);
  // The total is the same 86 as in a clean load: the early row takes the place of the catalogue's
  // own 10213. The first row wins, and the rows after the repeated one are still added.
  EXPECT_EQ(字典::道具.size(), 86u);
  EXPECT_EQ(字典::道具.find(10213)->Name, "先来");
  EXPECT_EQ(字典::道具升级.size(), 36u);
  EXPECT_EQ(字典::宝箱.size(), 4u);
}

TEST_F(字典测试, ChestGrades) {
  字典::加载全部();
  using 池 = 物品池类型;
  struct 情形 {
    宝箱等级类型 等级;
    std::vector<池> 池组;
    int 花费;
    const char* 图片;
  };
  const 情形 cases[] = {
      {宝箱等级类型::低级, {池::武器_低级, 池::最低级}, 800, "Texture/UI/宝箱/低级"},
      {宝箱等级类型::普通, {池::武器_中级, 池::低级}, 2000, "Texture/UI/宝箱/普通"},
      {宝箱等级类型::史诗, {池::武器_高级, 池::高级}, 12000, "Texture/UI/宝箱/史诗"},
      {宝箱等级类型::传说, {池::低级, 池::最低级}, 100000, "Texture/UI/宝箱/传说"},
  };
  // An assertion rather than an expectation, because the loop indexes cases by the position in the
  // table and would run past its end if there were more chests.
  ASSERT_EQ(字典::宝箱.size(), std::size(cases));
  size_t i = 0;
  for (const auto& [等级, b] : 字典::宝箱) {
    const 情形& c = cases[i++];
    SCOPED_TRACE(b.图片地址);
    EXPECT_EQ(等级, c.等级);
    EXPECT_EQ(b.等级, c.等级);
    EXPECT_EQ(b.物品池组, c.池组);
    EXPECT_EQ(b.花费材料, c.花费);
    EXPECT_EQ(b.图片地址, c.图片);
  }
}

TEST_F(字典测试, KeyBindingAndKeyNames) {
  字典::加载全部();
  ASSERT_EQ(字典::自定义按键组.size(), 1u);
  EXPECT_EQ(*字典::自定义按键组.find(自定义按键::交互), eng::Key::F);
  // Key names are not part of the load: readers fall back to the key's own name.
  EXPECT_TRUE(字典::按键名称.empty());
  const eng::Key 交互键 = *字典::自定义按键组.find(自定义按键::交互);
  EXPECT_EQ("解锁(" + 字典::按键显示名称(交互键) + ")", "解锁(F)");

  struct 情形 {
    eng::Key 键;
    const char* 未加载;
    const char* 已加载;
  };
  using K = eng::Key;
  // Each row gives the name before and after 加载按键名称. Eight of the twelve change; the digits and F
  // have no entry that alters them, so their fallback has to be readable already, which is why
  // Alpha1 gives "1".
  const 情形 cases[] = {
      {K::Space, "Space", "Space"},   {K::LeftShift, "LeftShift", "Shift"}, {K::Mouse0, "Mouse0", "左键"},
      {K::Mouse1, "Mouse1", "右键"},  {K::Mouse2, "Mouse2", "中键"},        {K::UpArrow, "UpArrow", "↑"},
      {K::DownArrow, "DownArrow", "↓"}, {K::RightArrow, "RightArrow", "→"}, {K::LeftArrow, "LeftArrow", "←"},
      {K::Alpha1, "1", "1"},          {K::Alpha9, "9", "9"},                {K::F, "F", "F"},
  };
  // This pass must come before the names are loaded, since afterwards the fallback can no longer
  // be seen for keys that have an entry.
  for (const 情形& c : cases) EXPECT_EQ(字典::按键显示名称(c.键), c.未加载) << c.已加载;
  字典::加载按键名称();
  EXPECT_EQ(字典::按键名称.size(), 9u);
  for (const 情形& c : cases) EXPECT_EQ(字典::按键显示名称(c.键), c.已加载);
}

TEST_F(字典测试, CatalogueComponentLoadsAtCreationAndKeepsPanelTables) {
  刷怪内容 甲{"甲", "", {}}, 乙{"乙", "", {}};
  // Monster rows are replaced by key, unlike items, where the first row wins. After the three
  // calls key 0 holds 乙 and key 1 holds 甲, so the size is 2.
  字典::配置怪物(0, 甲);
  字典::配置怪物(1, 甲);
  字典::配置怪物(0, 乙);  // a panel built again replaces its rows
  ASSERT_EQ(字典::怪物.size(), 2u);
  EXPECT_EQ(字典::怪物.begin()->second.新名称, "乙");
  // A leftover row that the load must remove, in contrast to 怪物, whose rows the panels supply and
  // which must survive.
  字典::召唤.insert(1, 配件类(1, "残留", 道具种类::炮台));

  eng::Object& o = app.engine().create("字典");
  // No frame runs between this line and the checks, so the whole load has to happen while the
  // component is being added.
  字典* d = o.add<字典>();
  EXPECT_EQ(字典::脚本.get(), d);
  EXPECT_EQ(字典::道具.size(), 86u);
  EXPECT_EQ(字典::机型.size(), 10u);
  EXPECT_EQ(字典::宝箱.size(), 4u);
  EXPECT_TRUE(字典::召唤.empty());
  EXPECT_EQ(字典::怪物.size(), 2u);

  eng::destroy(&o);
  // The destroyed component is gone after this frame, and 脚本 then reads as empty instead of
  // pointing at it.
  app.run_frames(1);
  EXPECT_FALSE(字典::脚本);
  EXPECT_EQ(字典::道具.size(), 86u);  // the tables outlive the component
}
