// The random and time tools: weighted picks (zero, negative and missing
// weights), random plane directions, and whole-second time differences.
#include <set>
#include <vector>

#include "game/core/工具.h"
#include "游戏测试夹具.h"

namespace {
struct 工具测试 : 游戏测试 {};
}  // namespace

TEST_F(工具测试, WeightedPickNeverReturnsAZeroWeight) {
  struct Case {
    std::vector<int> weights;
    std::set<int> possible;
  };
  const Case cases[] = {
      {{0, 0, 0}, {2}},         // no weight at all: the last index
      {{}, {-1}},               // nothing to pick
      {{5, 0, 5}, {0, 2}},
      {{0, 7, 0}, {1}},
      {{-3, 4}, {1}},           // a negative weight counts as 0
      {{-3, -4}, {1}},
      {{-3, 2, 5}, {1, 2}},     // ... and takes nothing from the weights after it
      {{10}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "weights " << c.weights.size());
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(工具::计算概率(c.weights));
    EXPECT_EQ(seen, c.possible);
  }
}

TEST_F(工具测试, RandomDirectionIsAUnitVectorInThePlane) {
  for (int i = 0; i < 200; ++i) {
    eng::Vec3 d = 工具::随机方向();
    EXPECT_EQ(d.z, 0);
    EXPECT_NEAR(d.length(), 1, 1e-5);
  }
}

TEST_F(工具测试, TimeDifferenceInWholeSeconds) {
  EXPECT_EQ(工具::时间差(100, 40), 60);
  EXPECT_EQ(工具::时间差(40, 100), -60);
  EXPECT_EQ(工具::时间差(7, 7), 0);
}
