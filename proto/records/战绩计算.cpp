#include "proto/records/战绩计算.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Protocol {
namespace {

constexpr int64_t Int32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t Int32Max = std::numeric_limits<int32_t>::max();

int32_t saturate(int64_t v) { return static_cast<int32_t>(v < Int32Min ? Int32Min : v > Int32Max ? Int32Max : v); }

/// Float to integer toward zero, clamped to the int64 range; NaN gives 0.
int64_t truncate(float v) {
  if (std::isnan(v)) return 0;
  if (v >= 9.2e18f) return std::numeric_limits<int64_t>::max();
  if (v <= -9.2e18f) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(v);
}

}  // namespace

int32_t 计算分数(int32_t 困难等级, float 城市威胁度, int32_t 材料) {
  const float 前两项 = 城市威胁度 + static_cast<float>(困难等级) * 100.0f;
  // Far enough outside the int32 range that the materials term cannot bring it back.
  const int64_t 截断 = std::clamp(truncate(前两项), Int32Min * 2, Int32Max * 2);
  return saturate(截断 + 材料 / 10000);
}

int32_t 记录分数(const Dto::排行榜详细数据& 数据) {
  return saturate(int64_t{数据.困难等级} * 100 + 数据.困难进度 + 数据.金钱 / 10000);
}

bool 分数相符(const Dto::排行榜详细数据& 数据) {
  const int64_t 差 = int64_t{数据.分数} - int64_t{记录分数(数据)};
  return 差 >= -分数容差 && 差 <= 分数容差;
}

}  // namespace Protocol
