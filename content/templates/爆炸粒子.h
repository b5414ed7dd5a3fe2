// The burst of sparks an enemy's death effect throws out when it shows: hot
// white-yellow sparks cooling to the enemy's colour, scattered every way.
#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace content {

/// Adds the burst to fx (an inactive death effect), to play when fx is shown. 半径 scales
/// how far the sparks fly; 秒 is the longest a spark lives (keep it within fx's own life).
void 添加爆炸粒子(eng::Object& fx, eng::Color 颜色, float 半径, float 秒);

}  // namespace content
