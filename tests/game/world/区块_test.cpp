// The block registry: coordinates, the noise scale, regions of special blocks
// and the creation of blocks from their kind's template.
#include "game/world/区块.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "地图测试夹具.h"

namespace {

// Checks how the block registry turns positions into blocks and blocks into objects. 检测当前区块 finds
// the block under a position, decides its kind, flooding a whole region if it is special, and
// creates its object and buildings once. The results pile up in static tables, which the fixture
// clears, and most region tests replace the noise through 波峰覆盖 to choose the special blocks. This
// helper counts live root objects, to show that nothing extra was created.
size_t 场景物体数() {
  size_t n = 0;
  for (const auto& r : eng::engine().roots())
    if (r.get()) ++n;
  return n;
}

// Centres are 16 apart, so borders lie at ±8, ±24 and so on. A point on a border takes the outer
// block: 8 gives 16 and −8 gives −16. Both axes follow the same rule.
TEST_F(地图测试, APointBelongsToTheBlockCentredNearestItWithBordersGoingAwayFromZero) {
  struct Case {
    float v;
    int c;
  };
  const Case cases[] = {{7.9f, 0}, {8, 16}, {-8, -16}, {-7.9f, 0}, {24, 32}, {0, 0}, {23.9f, 16}, {-24, -32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(区块::获取区块坐标(c.v, 0.5f), (区块坐标{c.c, 0}));
    EXPECT_EQ(区块::获取区块坐标(-0.5f, c.v), (区块坐标{0, c.c}));
  }
}

TEST_F(地图测试, TheSceneStartDrawsAnOffsetAndTakesTheNoiseScaleFromTheSmoothness) {
  struct Case {
    float 大小;
    float 波峰大小;
  };
  // The scale is 1 minus the smoothness, kept between 0.001 and 0.999: 0.998 gives 0.002, 1.2
  // stops at 0.001 and −1 at 0.999.
  const Case cases[] = {{0.998f, 0.002f}, {1.2f, 0.001f}, {-1, 0.999f}, {0.5f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.大小);
    区块::设置随机生成属性(c.大小);
    EXPECT_NEAR(区块::区块波峰大小, c.波峰大小, 1e-6f);
    for (float o : {区块::随机偏离坐标.x, 区块::随机偏离坐标.y}) {
      EXPECT_GE(o, 0);
      EXPECT_LE(o, 9999);
      EXPECT_EQ(o, float(int(o)));
    }
  }
}

TEST_F(地图测试, ANewMapForgetsTheOldOneAndUsesTheSceneValues) {
  区块::已知区块[{16, 0}] = {区块类型::特殊区块1, 3};
  区块::生态群[3] = {{16, 0}};
  // Naming the key is enough, as operator[] inserts an empty entry.
  区块建筑生成::已知区块建筑[{16, 0}];
  eng::Object& o = e.create("区块");
  auto* r = o.add<区块>();
  r->大小 = 0.99f;
  r->峰值 = 0.6f;
  app.run_frames(1);
  EXPECT_TRUE(区块::已知区块.empty());
  EXPECT_TRUE(区块::生态群.empty());
  EXPECT_TRUE(区块建筑生成::已知区块建筑.empty());
  EXPECT_EQ(区块::区块类型组, (std::vector<区块类型>{区块类型::普通区块, 区块类型::特殊区块1}));
  EXPECT_NEAR(区块::区块波峰大小, 0.01f, 1e-6f);
  EXPECT_FLOAT_EQ(区块::特殊区块的波峰取值, 0.6f);
  EXPECT_EQ(区块::脚本.get(), r);
}

TEST_F(地图测试, TheOffsetShiftsWhichPartOfTheNoiseAPointReads) {
  区块::设置随机生成属性({100.7f, -40.2f}, 0.01f, 0.5f, {}, {});
  // Whole units of the offset only: (10, 20) reads the block of (110, −20), i.e. (112, −16).
  EXPECT_FLOAT_EQ(区块::计算波峰(eng::Vec3{10, 20, 0}), 区块::计算波峰(区块坐标{112, -16}));
  // The override is given the block after the offset is applied, not the one asked about.
  区块::波峰覆盖 = [](区块坐标 b) { return b == 区块坐标{112, -16} ? 0.9f : 0.1f; };
  EXPECT_TRUE(区块::是否特殊区块(区块坐标{16, 32}));  // (116, −8) lies in (112, −16)
  // (0, 0) becomes (100, −40), which lies in block (96, −48); its 0.1 is below the 0.5 threshold.
  EXPECT_FALSE(区块::是否特殊区块(区块坐标{0, 0}));
}

TEST_F(地图测试, ALoneSpecialBlockIsARegionOfOneWithItselfAsPeak) {
  脚本地图({{32, 16}}, 区块类型::特殊区块1);
  std::vector<区块坐标> 群;
  EXPECT_EQ(区块::填充生态群({32, 16}, 群), (区块坐标{32, 16}));
  EXPECT_EQ(群, (std::vector<区块坐标>{{32, 16}}));
  EXPECT_TRUE(区块::已知区块.empty()) << "the fill alone decides nothing";
  // Unlike the fill, this call records the region and its blocks, and returns the region's number.
  const int n = 区块::寻找生态群({32, 16});
  EXPECT_EQ(n, 0);
  ASSERT_EQ(区块::生态群[0].size(), 1u);
  EXPECT_EQ(区块::生态群[0][0], (区块坐标{32, 16}));
  EXPECT_EQ(区块::已知区块.at({32, 16}), (区块属性{区块类型::特殊区块1, 0}));
  EXPECT_EQ(区块::已知区块.size(), 1u) << "ordinary neighbours stay undecided";
}

TEST_F(地图测试, ARegionFloodsItsSpecialNeighboursBreadthFirstAndNumbersRegionsInOrder) {
  // An L of four blocks and a separate pair.
  脚本地图({{0, 0}, {16, 0}, {32, 0}, {0, 16}, {96, 96}, {96, 112}}, 区块类型::特殊区块1);
  区块::检测当前区块({1, 1, 0});
  ASSERT_EQ(区块::生态群.size(), 1u);
  // (0, 16) comes before (32, 0) because it touches the start, while (32, 0) is only reached
  // through (16, 0).
  EXPECT_EQ(区块::生态群[0], (std::vector<区块坐标>{{0, 0}, {16, 0}, {0, 16}, {32, 0}}));
  std::vector<区块坐标> 群;
  // Decided blocks are not taken again, so the fill needs an empty table. 生态群 keeps its first
  // region, which is why the next one gets number 1.
  区块::已知区块.clear();
  EXPECT_EQ(区块::填充生态群({0, 0}, 群), (区块坐标{32, 0})) << "the peak is the last block taken";
  区块::检测当前区块({96, 100, 0});
  ASSERT_EQ(区块::生态群.size(), 2u);
  EXPECT_EQ(区块::生态群[1], (std::vector<区块坐标>{{96, 96}, {96, 112}}));
  for (区块坐标 b : 区块::生态群[1]) EXPECT_EQ(区块::已知区块.at(b).生态群ID, 1);
}

TEST_F(地图测试, BlocksDecidedEarlierAreLeftAloneByALaterRegion) {
  脚本地图({{0, 0}, {16, 0}, {32, 0}});
  // (16, 0) was decided before (a restored map): the later region stops at it.
  区块::已知区块[{16, 0}] = {区块类型::普通区块, 0};
  // Makes the region's kind differ from the ordinary block decided above, so overwriting that
  // block would show.
  区块::区块类型组 = {区块类型::特殊区块1};
  区块::检测当前区块({0, 0, 0});
  EXPECT_EQ(区块::已知区块.at({16, 0}), (区块属性{区块类型::普通区块, 0}));
  EXPECT_EQ(区块::生态群[0], (std::vector<区块坐标>{{0, 0}}));
  EXPECT_FALSE(区块::已知区块.contains({32, 0})) << "not reached through a decided block";
}

TEST_F(地图测试, ABlockIsCreatedOnceFromItsKindsTemplateAndAMissingTemplateCreatesNothing) {
  脚本地图({{16, 0}}, 区块类型::特殊区块1);  // the special kind has no template here
  区块::检测当前区块({3, -2, 0});
  // Both points are within 8 of the origin, so this call meets block (0, 0) again and must not
  // create a second object.
  区块::检测当前区块({-3, 2, 0});
  ASSERT_EQ(区块::已解锁区块.size(), 1u);
  eng::Object* o = 区块::已解锁区块.at({0, 0}).get();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->position(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(o->name, "普通区块");

  区块::检测当前区块({16, 0, 0});
  EXPECT_EQ(区块::已知区块.at({16, 0}).类型, 区块类型::特殊区块1) << "decided even so";
  EXPECT_FALSE(区块::已解锁区块.contains({16, 0}));
  EXPECT_EQ(场景物体数(), 1u);
}

TEST_F(地图测试, ACreatedBlockPlacesTheBuildingsAssignedToIt) {
  eng::define_template("地图建筑/测试/楼群", [](eng::Builder& b) {
    b.child(b.root(), "甲");
    b.child(b.root(), "乙");
  });
  脚本地图({});
  // The number picks a child of the template: 1 is 乙, so 甲 must not appear.
  区块建筑生成::已知区块建筑[{0, 16}][建筑类型::普通建筑] = {"地图建筑/测试/楼群", 1};
  区块建筑生成::已知区块建筑[{0, 32}][建筑类型::普通建筑] = {"地图建筑/测试/没有", 0};
  区块::检测当前区块({0, 16, 0});
  区块::检测当前区块({0, 32, 0});
  eng::Object* b = e.find("乙");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->position(), (eng::Vec3{0, 16, 0}));
  EXPECT_EQ(e.find("甲"), nullptr);
  EXPECT_EQ(场景物体数(), 3u) << "two blocks and one building; the missing set places nothing";
}

TEST_F(地图测试, ARegionTakesAUniformlyDrawnKindForAllItsBlocks) {
  区块::清空区块记录();
  区块::设置随机生成属性({0, 0}, 0.01f, 0.5f, {}, {});
  int 特殊 = 0;
  for (int i = 0; i < 200; ++i) {
    // Regions are 64 apart, four blocks, so they never touch and each call starts a new one.
    const 区块坐标 b{i * 64, 0};
    区块::波峰覆盖 = [b](区块坐标 c) { return c == b ? 1.0f : 0.0f; };
    const int n = 区块::寻找生态群(b);
    if (区块::已知区块.at(b).类型 == 区块类型::特殊区块1) ++特殊;
    EXPECT_EQ(n, i);
  }
  // With two kinds equally likely about 100 of 200 are expected, with a deviation near 7, so 60 to
  // 140 leaves more than five deviations on each side.
  EXPECT_GT(特殊, 60);
  EXPECT_LT(特殊, 140);
}

}  // namespace
