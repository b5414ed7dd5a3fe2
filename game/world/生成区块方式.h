// One terrain variant of a block template: used when the block's crest value
// lies above its threshold.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"

struct 生成区块方式 {
  float 波峰高度取值 = 0;
  /// The variant's template.
  eng::Ref<eng::Object> 生成区块;
};
