// 2D gradient noise (improved Perlin) mapped to [0, 1]; lattice points give 0.5.
#pragma once

namespace eng {
float perlin(float x, float y);
}  // namespace eng
