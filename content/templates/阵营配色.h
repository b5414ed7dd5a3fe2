// The two sides' colour families, so friend and foe differ at a glance: the
// player's vehicles are steel blues and teals, enemies reds, rusts, oranges,
// magentas and purples. Accents (cockpits, heads, cores) may be any colour;
// a body's main colour stays in its side's family.
#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace content {

enum class 色系 { 我方, 敌方, 其他 };

/// The family a body colour belongs to, by hue: 160°–235° is the player's side,
/// 270°–360° and 0°–40° the enemies'; greys (saturation under 0.2) belong to neither.
inline 色系 色系之(eng::Color c) {
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
  const float d = mx - mn;
  if (mx <= 0 || d / mx < 0.2f) return 色系::其他;
  float h;
  if (mx == c.r)
    h = 60 * std::fmod((c.g - c.b) / d + 6, 6.0f);
  else if (mx == c.g)
    h = 60 * ((c.b - c.r) / d + 2);
  else
    h = 60 * ((c.r - c.g) / d + 4);
  if (h >= 160 && h <= 235) return 色系::我方;
  if (h >= 270 || h <= 40) return 色系::敌方;
  return 色系::其他;
}

/// A darker shade of c (tracks, barrels, outlines).
inline eng::Color 暗色(eng::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace content
