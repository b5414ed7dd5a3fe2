// Building sets: registering a set object's buildings by block offset, the
// sets a region may take by its peak's distance and its size, the blocks the
// chosen set's buildings go to, and placing them when a block is created.
#include "game/world/区块建筑生成.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/world/区块建筑_建筑属性.h"
#include "地图测试夹具.h"

namespace {

using 生成 = 区块建筑生成;
constexpr auto k非必要 = 单个建筑生成类型::非必要的;
constexpr auto k必要 = 单个建筑生成类型::必要的;

struct 建筑测试 : 地图测试 {
  /// Registers a set of the special kind directly, with its buildings by offset.
  void 登记(const std::string& 名称, int 距离, 整数区间 数量, std::map<区块坐标, 单个建筑属性> 群 = {},
            区块类型 t = 区块类型::特殊区块1) {
    建筑数据 d;
    d.生成条件_距离_区块大小单位 = 距离;
    d.区块数量区间 = 数量;
    d.建筑群 = std::move(群);
    生成::区块建筑数据列表.数据[t][建筑类型::普通建筑][名称] = d;
  }
  static std::string 抽(区块坐标 波峰, int 块数, 区块类型 t = 区块类型::特殊区块1) {
    return 生成::随机建筑(t, 建筑类型::普通建筑, 波峰, std::vector<区块坐标>(size_t(块数), 波峰));
  }
  static const 建筑地址* 地址(区块坐标 b) {
    auto it = 生成::已知区块建筑.find(b);
    return it == 生成::已知区块建筑.end() ? nullptr : it->second.find(建筑类型::普通建筑);
  }
};

TEST_F(建筑测试, TheRegistryHasAnEmptyNameTableForEveryPairOfKinds) {
  for (区块类型 t : 全部区块类型)
    for (建筑类型 k : 全部建筑类型) {
      const auto* 表 = 生成::区块建筑数据列表.集合(t, k);
      ASSERT_NE(表, nullptr);
      EXPECT_TRUE(表->empty());
    }
}

TEST_F(建筑测试, ARegionTakesOnlySetsItsPeakIsFarEnoughForAndItsSizeFits) {
  struct Case {
    区块坐标 波峰;
    int 块数;
    int 距离;
    整数区间 数量;
    bool 候选;
  };
  const Case cases[] = {
      {{48, 64}, 1, 100, {0, 9999}, false},  // distance 80
      {{48, 64}, 1, 80, {0, 9999}, true},
      {{48, 64}, 1, 81, {0, 9999}, false},
      {{-48, -64}, 1, 80, {0, 9999}, true},  // the sign does not matter
      {{16, 16}, 1, 22, {0, 9999}, true},    // 22.6 truncates to 22
      {{16, 16}, 1, 23, {0, 9999}, false},
      {{0, 0}, 3, 0, {3, 5}, true},
      {{0, 0}, 3, 0, {4, 5}, false},
      {{0, 0}, 5, 0, {3, 5}, true},  // both ends included
      {{0, 0}, 6, 0, {3, 5}, false},
      {{0, 0}, 2, 0, {3, 5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.波峰.x << "," << c.波峰.y << " n=" << c.块数 << " d=" << c.距离 << " ["
                                    << c.数量.x << "," << c.数量.y << "]");
    生成::区块建筑数据列表.清空();
    登记("群", c.距离, c.数量);
    EXPECT_EQ(抽(c.波峰, c.块数), c.候选 ? "群" : "");
  }
}

TEST_F(建筑测试, TheSetIsDrawnUniformlyAmongTheCandidatesOfTheRegionsBlockKind) {
  登记("近", 0, {0, 9999});
  登记("中", 80, {0, 9999});
  登记("远", 100, {0, 9999});
  登记("大", 0, {10, 9999});
  登记("普通", 0, {0, 9999}, {}, 区块类型::普通区块);
  struct Case {
    区块坐标 波峰;
    std::set<std::string> 候选;
  };
  const Case cases[] = {{{0, 0}, {"近"}}, {{48, 64}, {"近", "中"}}, {{0, 112}, {"近", "中", "远"}}};
  e.random().reseed(62);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.波峰.y);
    std::map<std::string, int> 次数;
    for (int i = 0; i < 300; ++i) ++次数[抽(c.波峰, 2)];
    EXPECT_EQ(次数.size(), c.候选.size());
    for (const auto& [名, n] : 次数) {
      EXPECT_TRUE(c.候选.contains(名)) << 名;
      EXPECT_GT(n, 300 / int(c.候选.size()) / 2) << 名;
    }
  }
  EXPECT_EQ(抽({0, 0}, 2, 区块类型::普通区块), "普通");
}

TEST_F(建筑测试, AFarPeakStillMeasuresItsDistance) {
  // The squares of a peak 50000 away exceed the whole-number range.
  登记("边疆", 50000, {0, 9999});
  EXPECT_EQ(抽({48000, 16000}, 1), "边疆");  // 50596 from the origin
  EXPECT_EQ(抽({-48000, -16000}, 1), "边疆");
  EXPECT_EQ(抽({40000, 16000}, 1), "");  // 43081
}

TEST_F(建筑测试, InRegionBuildingsKeepAFirstAssignmentAndRequiredOnesOutsideTakeOver) {
  // Region: the peak (32, 48) and its neighbours east and north.
  const 区块坐标 波峰{32, 48};
  const std::vector<区块坐标> 群{波峰, {48, 48}, {32, 64}};
  登记("营地", 0, {0, 9999},
       {{{0, 0}, {0, k非必要}},
        {{16, 0}, {1, k非必要}},
        {{0, 16}, {2, k必要}},
        {{-16, 0}, {3, k非必要}},
        {{0, -16}, {4, k必要}},
        {{32, 32}, {5, k必要}}});
  // Earlier assignments: one in the region, two outside it.
  生成::已知区块建筑[{48, 48}][建筑类型::普通建筑] = {"旧/甲", 7};
  生成::已知区块建筑[{32, 32}][建筑类型::普通建筑] = {"旧/乙", 8};
  生成::载入已知区块建筑(区块类型::特殊区块1, 建筑类型::普通建筑, "营地", 波峰, 群);

  const std::string 营地 = "地图建筑/特殊区块1/普通建筑/营地";
  struct Case {
    区块坐标 b;
    const char* 地址;  // nullptr: nothing assigned
    int 编号;
  };
  const Case cases[] = {
      {{32, 48}, "营地", 0},   // the peak
      {{48, 48}, "旧/甲", 7},  // in the region, assigned before: kept
      {{32, 64}, "营地", 2},   // a required building inside the region
      {{16, 48}, nullptr, 0},  // optional and outside: dropped
      {{32, 32}, "营地", 4},   // required and outside: replaces the earlier one
      {{64, 80}, "营地", 5},   // required and outside, a free block
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.b.x << "," << c.b.y);
    const 建筑地址* a = 地址(c.b);
    if (!c.地址) {
      EXPECT_EQ(a, nullptr);
      continue;
    }
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->地址, std::string(c.地址) == "营地" ? 营地 : std::string(c.地址));
    EXPECT_EQ(a->子物体编号, c.编号);
  }
  EXPECT_EQ(生成::已知区块建筑.size(), 5u);
}

TEST_F(建筑测试, AnEmptyOrUnknownSetNameAssignsNothing) {
  登记("营地", 0, {0, 9999}, {{{0, 0}, {0, k必要}}});
  for (const char* 名 : {"", "没有"}) {
    生成::载入已知区块建筑(区块类型::特殊区块1, 建筑类型::普通建筑, 名, {0, 0}, {{0, 0}});
    EXPECT_TRUE(生成::已知区块建筑.empty()) << 名;
  }
  EXPECT_TRUE(生成::区块建筑数据列表.集合(区块类型::特殊区块1, 建筑类型::普通建筑)->contains("营地"));
  EXPECT_EQ(生成::区块建筑数据列表.集合(区块类型::特殊区块1, 建筑类型::普通建筑)->size(), 1u);
}

TEST_F(建筑测试, ASetObjectRegistersItsMarkedChildrenByTheBlockOfTheirLocalPosition) {
  eng::Object& 根 = e.create("堡垒");
  根.set_active(false);  // as in the loading scene: the buildings do not run there
  根.set_position({500, 500, 0});
  auto* g = 根.add<区块建筑生成>();
  g->所属区块类型 = 区块类型::特殊区块1;
  g->建筑.生成条件_距离_区块大小单位 = 64;
  g->建筑.区块数量区间 = {2, 8};
  struct Child {
    eng::Vec2 位置;
    bool 标记;
    单个建筑生成类型 类型;
  };
  const Child 子[] = {{{0, 0}, true, k必要},        {{7.9f, -7.9f}, false, k非必要}, {{16, 0}, true, k非必要},
                      {{-8, 7.9f}, true, k非必要}, {{20, 30}, true, k必要}};
  for (const Child& c : 子) {
    eng::Object& o = e.create("楼", &根);
    o.set_local_position({c.位置, 0});
    if (c.标记) o.add<区块建筑_建筑属性>()->建筑属性 = {99, c.类型};
  }
  g->存_区块建筑数据();

  const auto* 表 = 生成::区块建筑数据列表.集合(区块类型::特殊区块1, 建筑类型::普通建筑);
  ASSERT_NE(表, nullptr);
  const 建筑数据* d = 表->find("堡垒");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->生成条件_距离_区块大小单位, 64);
  EXPECT_EQ(d->区块数量区间, (整数区间{2, 8}));
  const std::map<区块坐标, 单个建筑属性> 期望{
      {{0, 0}, {0, k必要}}, {{16, 0}, {2, k非必要}}, {{-16, 0}, {3, k非必要}}, {{16, 32}, {4, k必要}}};
  EXPECT_EQ(d->建筑群, 期望) << "the unmarked child is skipped but keeps its index";
}

/// A whole region through the block map: the set registered from its template, the
/// region formed by the flood fill, and each building placed when its block is created.
TEST_F(建筑测试, ARegionsBlocksGetTheirBuildingsWhenCreated) {
  eng::define_template("地图区块/特殊区块1", [](eng::Builder&) {});
  eng::define_template("地图建筑/特殊区块1/普通建筑/哨所", [](eng::Builder& b) {
    auto 楼 = [&](const char* 名, eng::Vec2 p, 单个建筑生成类型 t) {
      eng::Object& o = b.child(b.root(), 名);
      o.set_local_position({p, 0});
      o.add<区块建筑_建筑属性>()->建筑属性.生成类型 = t;
    };
    楼("塔", {0, 0}, k非必要);
    楼("仓", {16, 0}, k非必要);
    楼("远哨", {0, -32}, k必要);
    楼("散", {-16, 0}, k非必要);
  });
  eng::Object& 根 = e.create("区块建筑");
  根.set_active(false);
  eng::Object* set = e.instantiate(*e.load("地图建筑/特殊区块1/普通建筑/哨所"), &根);
  ASSERT_NE(set, nullptr);
  set->name = "哨所";
  set->add<区块建筑生成>()->所属区块类型 = 区块类型::特殊区块1;
  set->get<区块建筑生成>()->存_区块建筑数据();

  // Crests: the peak is the last special block taken from the queue.
  脚本地图({{16, 0}, {32, 0}}, 区块类型::特殊区块1);
  for (区块坐标 b : {区块坐标{16, 0}, {32, 0}, {0, 0}, {48, 0}})
    区块::检测当前区块({float(b.x), float(b.y), 0});
  // The peak is (32, 0): the tower stands there, the stray one on (16, 0) in the region,
  // the store's block (48, 0) lies outside and it is optional, the far post is required.
  struct Case {
    const char* 名;
    bool 有;
    eng::Vec3 位置;
  };
  const Case cases[] = {{"塔", true, {32, 0, 0}}, {"散", true, {16, 0, 0}}, {"仓", false, {}}, {"远哨", false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.名);
    eng::Object* o = e.find(c.名);
    ASSERT_EQ(o != nullptr, c.有);
    if (o) {
      EXPECT_EQ(o->position(), c.位置);
    }
  }
  区块::检测当前区块({32, -32, 0});
  eng::Object* 远哨 = e.find("远哨");
  ASSERT_NE(远哨, nullptr) << "placed when its block outside the region is created";
  EXPECT_EQ(远哨->position(), (eng::Vec3{32, -32, 0}));
}

}  // namespace
