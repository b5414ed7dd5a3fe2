// The run score shared by the end-of-run screen and the server's check.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "proto/records/战绩计算.h"

namespace {
namespace Dto = Protocol::Dto;

// Each row is level × 100 plus the whole part of the threat plus money / 10 000, rounded down. The
// level 1000 row gives 100 000 + 99 + 200 000 = 300 099; the last row goes far past int32 and must
// stop at its maximum.
TEST(Score, FromThePlayersNumbers) {
  struct Case {
    int32_t level;
    float threat;
    int32_t money;
    int32_t score;
  };
  const Case cases[] = {
      {7, 42.9f, 25'000, 744},        // 700 + 42 + 2
      {0, 0.0f, 0, 0},
      {0, 99.99f, 9'999, 99},         // materials below 10 000 add nothing
      {12, 0.5f, 10'000, 1201},
      {1000, 99.9f, 2'000'000'000, 100'099 + 200'000},
      {0, std::nanf(""), 0, 0},       // a broken threat counts as nothing
      {std::numeric_limits<int32_t>::max(), 1e30f, std::numeric_limits<int32_t>::max(),
       std::numeric_limits<int32_t>::max()},  // saturates instead of wrapping
  };
  for (const Case& c : cases)
    EXPECT_EQ(Protocol::计算分数(c.level, c.threat, c.money), c.score) << c.level << " " << c.threat << " " << c.money;
}

Dto::排行榜详细数据 entry(int32_t score, int32_t level, int32_t progress, int32_t money) {
  Dto::排行榜详细数据 d;
  d.分数 = score;
  d.困难等级 = level;
  d.困难进度 = progress;
  d.金钱 = money;
  return d;
}

// The entry given to 记录分数 stores a score of 0 and still yields 744, so the result comes from the
// other fields alone.
TEST(Score, RecordMatchesWithinOne) {
  // 7 × 100 + 42 + 25 000 div 10 000 = 744.
  EXPECT_EQ(Protocol::记录分数(entry(0, 7, 42, 25'000)), 744);
  struct Case {
    int32_t score;
    bool matches;
  };
  for (const Case c : {Case{744, true}, Case{743, true}, Case{745, true}, Case{742, false}, Case{746, false},
                       Case{7440, false}, Case{-744, false}})
    EXPECT_EQ(Protocol::分数相符(entry(c.score, 7, 42, 25'000)), c.matches) << c.score;
}

TEST(Score, ExtremeFieldsDoNotOverflow) {
  const int32_t max = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(Protocol::记录分数(entry(0, max, max, max)), max);
  // In 32 bits, the difference between the lowest int32 and a score capped at the highest would
  // wrap to 1 or -1 and pass as within one.
  EXPECT_FALSE(Protocol::分数相符(entry(std::numeric_limits<int32_t>::min(), max, 0, 0)));
}

}  // namespace
