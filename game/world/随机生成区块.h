// Picks a block's terrain by its crest value: the variant with the highest
// threshold still below the crest is placed as a child named after the block
// coordinate, and the block then files itself under the scene's "区块" object.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/world/区块坐标.h"
#include "game/world/生成区块方式.h"

class 随机生成区块 : public eng::Comp<随机生成区块> {
 public:
  /// The scene object "区块" that holds every created block.
  static inline eng::Ref<eng::Object> par;

  std::vector<生成区块方式> 区块划分;
  /// The block's crest value (taken at the first run).
  float 波峰高度 = 0;

  void on_first_run() override;

  /// Sorts the variants by threshold, highest first; equal thresholds keep their order.
  static void 排序(std::vector<生成区块方式>& 方式);
  /// The chosen variant's template: the first (after sorting) whose threshold is below
  /// the crest; none when no threshold is.
  static const 生成区块方式* 选择(const std::vector<生成区块方式>& 已排序, float 波峰);
  /// "(x, y)".
  static std::string 区块名称(区块坐标 b);
};
