// One line of a fixed-count spawner's list: 刷新数量 × 刷新目标.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"

struct 敌人刷新内容 {
  /// Enemy template.
  eng::Ref<eng::Object> 刷新目标;
  int 刷新数量 = 0;
};
