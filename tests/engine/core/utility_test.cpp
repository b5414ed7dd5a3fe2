// Random ranges, noise range, ordered map order, angle helpers, saturating casts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/math.h"
#include "engine/core/noise.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"

using namespace eng;

TEST(Random, RangesAndBounds) {
  Random r(123);
  for (int i = 0; i < 10000; ++i) {
    int v = r.range(3, 7);
    ASSERT_GE(v, 3);
    // The whole-number range excludes its upper bound, while the float range is allowed to reach
    // it.
    ASSERT_LT(v, 7);
    float f = r.range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  // An empty or reversed range yields its first bound.
  EXPECT_EQ(r.range(5, 5), 5);
  EXPECT_EQ(r.range(5, 2), 5);
  EXPECT_TRUE(r.chance(1.0f));
  EXPECT_FALSE(r.chance(0.0f));
  Random a(9), b(9);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.next_u64(), b.next_u64());
}

TEST(Noise, InUnitRangeAndHalfOnLattice) {
  // Whole coordinates lie on the lattice, where the noise is exactly the middle of its range.
  EXPECT_FLOAT_EQ(perlin(3, 4), 0.5f);
  EXPECT_FLOAT_EQ(perlin(-2, 0), 0.5f);
  float lo = 1, hi = 0;
  for (int i = 0; i < 2000; ++i) {
    float v = perlin(i * 0.137f, i * 0.071f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  // Without these two, a function that returned 0.5 everywhere would pass the bounds above.
  EXPECT_LT(lo, 0.35f);
  EXPECT_GT(hi, 0.65f);
}

TEST(OrderedMap, IteratesInInsertionOrder) {
  OrderedMap<int, std::string> m;
  m.insert(30, "c");
  m.insert(10, "a");
  m[20] = "b";
  // The refused insert must not replace "a" or move the key. Erasing 10 then leaves 30, 20, 40,
  // hence "cbd".
  EXPECT_FALSE(m.insert(10, "x"));
  m.erase(10);
  m[40] = "d";
  std::string order;
  for (auto& [k, v] : m) order += v;
  EXPECT_EQ(order, "cbd");
  EXPECT_EQ(*m.find(20), "b");
  EXPECT_EQ(m.find(10), nullptr);
}

TEST(Math, AnglesAndConversions) {
  EXPECT_FLOAT_EQ(wrap_angle(-90), 270);
  EXPECT_FLOAT_EQ(wrap_angle(720), 0);
  // The short way round: 10 - 350 is -340, and a full turn more makes 20.
  EXPECT_FLOAT_EQ(delta_angle(350, 10), 20);
  EXPECT_NEAR(up_of(90).x, -1, 1e-6);
  EXPECT_NEAR(angle_of_up({-1, 0}), 90, 1e-4);
  EXPECT_EQ(Vec2{}.normalized(), Vec2{});
  EXPECT_EQ(to_int(std::nan("")), 0);
  EXPECT_EQ(to_int(1e20), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(to_int(-2.9), -2);
  // Clamped, not cut to the low 32 bits, which would give 0 for 2 to the power of 40.
  EXPECT_EQ(sat_int(int64_t(1) << 40), std::numeric_limits<int32_t>::max());
}
