// The icon and colour shown for one weapon-slot kind.
#pragma once
#include <string>

#include "engine/core/math.h"
#include "game/core/配件类.h"

struct 武器图标数据 {
  配件部位 部位 = 配件部位::通用;
  /// Icon picture path.
  std::string 图标;
  eng::Color 颜色{1, 1, 1, 1};
};
