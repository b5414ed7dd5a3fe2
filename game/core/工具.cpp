#include <cstdint>

#include "engine/core/engine.h"
#include "game/core/工具.h"

int 工具::计算概率(const std::vector<int>& 概率组) {
  // A negative weight counts as 0: it can never be picked and takes nothing from the others.
  int64_t total = 0;
  for (int w : 概率组) total += w > 0 ? w : 0;
  return 按权重选择(概率组, eng::rng().range(0, eng::sat_int(total)));
}

int 工具::按权重选择(const std::vector<int>& 概率组, int32_t r) {
  for (size_t i = 0; i < 概率组.size(); ++i) {
    int w = 概率组[i] > 0 ? 概率组[i] : 0;
    if (r < w) return int(i);
    r -= w;
  }
  return int(概率组.size()) - 1;
}

eng::Vec3 工具::随机方向() {
  float x = eng::rng().range(-1.0f, 1.0f);
  float y = eng::rng().range(-1.0f, 1.0f);
  return eng::Vec3{x, y, 0}.normalized();
}

int 工具::时间差(std::time_t 原时间, std::time_t 目标时间) { return eng::to_int(std::difftime(原时间, 目标时间)); }
