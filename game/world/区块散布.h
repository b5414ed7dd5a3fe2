// Scattering objects over a block: random points in a rectangle, each kept at
// least a given spacing from those placed before; a point that finds no room
// in 10 tries is skipped.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/math.h"

class 区块散布 {
 public:
  static constexpr int 尝试次数 = 10;

  /// Draws up to 数量 points in 中心 ± 尺寸 / 2 and hands each accepted point to 放置
  /// at once (so whatever 放置 draws follows that point's draws). Returns the count placed.
  static int 散布(eng::Vec2 中心, eng::Vec2 尺寸, int 数量, float 间隔, const std::function<void(eng::Vec2)>& 放置);
  /// The same, keeping clear of (and adding to) points placed earlier by other entries.
  static int 散布(eng::Vec2 中心, eng::Vec2 尺寸, int 数量, float 间隔, std::vector<eng::Vec2>& 已放置,
                  const std::function<void(eng::Vec2)>& 放置);
};
