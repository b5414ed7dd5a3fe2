// The damage calculation: every damage type against every body kind, the
// truncation toward zero, lightning on machines, values outside the lists,
// and saturation at the ends of the int32 range.
#include "game/core/伤害计算.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {
using T = 伤害参数类型;
using S = 敌人种类_结构;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
}  // namespace

TEST(伤害计算, EveryTypeAgainstEveryBodyKind) {
  struct Case {
    T 类型;
    S 结构;
    int32_t 十, 七, 负七;  // results for 10, 7 and −7
  };
  const Case cases[] = {
      // Physical damage is never weighed.
      {T::物理伤害, S::无特别, 10, 7, -7},
      {T::物理伤害, S::肉体, 10, 7, -7},
      {T::物理伤害, S::机械, 10, 7, -7},
      {T::物理伤害, S::能量体, 10, 7, -7},
      {T::物理伤害, S::护盾, 10, 7, -7},
      // Nothing special is never weighed.
      {T::雷电伤害, S::无特别, 10, 7, -7},
      {T::火伤害, S::无特别, 10, 7, -7},
      {T::能量伤害, S::无特别, 10, 7, -7},
      {T::腐蚀伤害, S::无特别, 10, 7, -7},
      // Lightning: integer doubling, negation on machines, quarter, half.
      {T::雷电伤害, S::肉体, 20, 14, -14},
      {T::雷电伤害, S::机械, -10, -7, 7},
      {T::雷电伤害, S::能量体, 2, 1, -1},
      {T::雷电伤害, S::护盾, 5, 3, -3},
      // Fire.
      {T::火伤害, S::肉体, 20, 14, -14},
      {T::火伤害, S::机械, 2, 1, -1},
      {T::火伤害, S::能量体, 2, 1, -1},
      {T::火伤害, S::护盾, 2, 1, -1},
      // Energy.
      {T::能量伤害, S::肉体, 5, 3, -3},
      {T::能量伤害, S::机械, 5, 3, -3},
      {T::能量伤害, S::能量体, 2, 1, -1},
      {T::能量伤害, S::护盾, 20, 14, -14},
      // Corrosion.
      {T::腐蚀伤害, S::肉体, 10, 7, -7},
      {T::腐蚀伤害, S::机械, 10, 7, -7},
      {T::腐蚀伤害, S::能量体, 2, 1, -1},
      {T::腐蚀伤害, S::护盾, 5, 3, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("类型 " + std::to_string(int(c.类型)) + " 结构 " + std::to_string(int(c.结构)));
    EXPECT_EQ(伤害计算::计算(10, c.结构, c.类型), c.十);
    EXPECT_EQ(伤害计算::计算(7, c.结构, c.类型), c.七);
    EXPECT_EQ(伤害计算::计算(-7, c.结构, c.类型), c.负七);
    EXPECT_EQ(伤害计算::计算(0, c.结构, c.类型), 0);
  }
}

TEST(伤害计算, EdgeCasesOutsideTheListsAndSaturation) {
  struct Case {
    int32_t 伤害;
    int 结构, 类型;  // raw values, to reach those outside the lists
    int32_t 期望;
  };
  const Case cases[] = {
      {10, 1, 1, 20},   {10, 2, 1, -10},  {-10, 2, 1, 10},  {7, 3, 2, 1},     {3, 4, 1, 1},
      {-3, 4, 1, -1},   {10, 4, 3, 20},   {10, 2, 4, 10},   {10, 0, 2, 10},   {10, 1, 0, 10},
      // Outside the lists: unchanged.
      {10, 5, 1, 10},   {10, -1, 2, 10},  {10, 1, 5, 10},   {10, 3, -2, 10},  {kMin, 9, 9, kMin},
      // Saturation: integer doubling, negation and single-precision factors stay in range.
      {kMax, 1, 1, kMax}, {kMin, 1, 1, kMin}, {kMin, 2, 1, kMax}, {kMax, 2, 1, -kMax},
      {kMax, 1, 2, kMax}, {kMin, 1, 2, kMin}, {kMax, 4, 3, kMax}, {kMin, 4, 3, kMin},
      {kMax, 3, 4, 536870912}, {kMax, 2, 4, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.伤害) + " 结构 " + std::to_string(c.结构) + " 类型 " + std::to_string(c.类型));
    EXPECT_EQ(伤害计算::计算(c.伤害, static_cast<S>(c.结构), static_cast<T>(c.类型)), c.期望);
  }
}
