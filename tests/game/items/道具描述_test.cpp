// The numbers of the item descriptions: computed in single precision and
// written in the shortest plain decimal form that reads back as the value.
#include "game/items/道具描述.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct 数字例 {
  float 值;
  const char* 文字;
};

TEST(道具描述, ShortestPlainDecimalOfASinglePrecisionValue) {
  volatile float 十分之一 = 0.1f;  // computed at run time, as the items do
  const 数字例 表[] = {
      {307 * 十分之一, "30.7"},  // in double it would be 30.700000000000003
      {0.5f + 0.1f * 1, "0.6"},
      {0.5f + 0.1f * 3, "0.8"},
      {10.0f, "10"},
      {1.5f, "1.5"},
      {100000.0f, "100000"},
      {1e7f, "10000000"},
      {0.001f, "0.001"},
      {-2.5f, "-2.5"},
      {-0.0f, "0"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
      {std::numeric_limits<float>::infinity(), "0"},
  };
  for (const 数字例& c : 表) EXPECT_EQ(道具描述::数字(c.值), c.文字) << c.文字;
}

TEST(道具描述, WholeNumbersAsTheyAre) {
  EXPECT_EQ(道具描述::数字(6), "6");
  EXPECT_EQ(道具描述::数字(-5), "-5");
  EXPECT_EQ(道具描述::数字(0), "0");
}

}  // namespace
