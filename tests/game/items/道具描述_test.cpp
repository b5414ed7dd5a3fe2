// The numbers of the item texts: the shortest plain decimal form that reads
// back as the same single-precision value, never an exponent.
#include "game/items/道具描述.h"

#include <gtest/gtest.h>

#include <limits>

TEST(道具描述, NumbersReadInTheShortestPlainDecimalForm) {
  struct Case {
    float v;
    const char* want;
  };
  const Case cases[] = {
      {307 * 0.1f, "30.7"},
      {10.0f, "10"},
      {0.6f, "0.6"},
      {1.5f, "1.5"},
      {0.5f + 0.1f * 3, "0.8"},
      {-2.25f, "-2.25"},
      {1e10f, "10000000000"},
      {1e-7f, "0.0000001"},
      {-0.0f, "0"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
      {std::numeric_limits<float>::infinity(), "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(道具描述::数字(c.v), c.want) << c.want;
}
