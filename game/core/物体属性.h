// One entry of the random object generator's spawn table.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

/// An integer pair (for ranges: x inclusive, y exclusive).
struct 整数对 {
  int x = 0, y = 0;
  constexpr bool operator==(const 整数对&) const = default;
};

struct 物体属性 {
  /// The template to place.
  eng::Ref<eng::Object> 物体;
  /// How many to place: [x, y).
  整数对 数量取值区间;
  /// z-angle range in degrees; used only when x < y.
  eng::Vec2 初始旋转{0, 0};
  /// Uniform scale range; used only when x < y.
  eng::Vec2 初始大小{1, 1};
  /// The generator's distance from the world origin must lie strictly between x and y;
  /// x + y = 0 means anywhere.
  eng::Vec2 刷新距离区间;
  /// Minimum spacing between two placed objects.
  float 间隔 = 0;
  /// Chance in [0, 1] that the entry spawns at all.
  float 概率 = 0;
};
