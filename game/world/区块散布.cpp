/*
 * Places points by rejection sampling: a candidate too near an earlier point is redrawn, and the
 * list 已放置 carries the spacing across calls that share it.
 */
#include "game/world/区块散布.h"

#include "engine/core/engine.h"

int 区块散布::散布(eng::Vec2 中心, eng::Vec2 尺寸, int 数量, float 间隔, const std::function<void(eng::Vec2)>& 放置) {
  std::vector<eng::Vec2> 已放置;
  return 散布(中心, 尺寸, 数量, 间隔, 已放置, 放置);
}

int 区块散布::散布(eng::Vec2 中心, eng::Vec2 尺寸, int 数量, float 间隔, std::vector<eng::Vec2>& 已放置,
                   const std::function<void(eng::Vec2)>& 放置) {
  // Squares are compared to avoid a root: spacing 3 gives 9, so points 2 apart (4) are refused; at
  // 0 no point is.
  const float 间隔平方 = 间隔 > 0 ? 间隔 * 间隔 : 0.0f;
  int 放下 = 0;
  for (int i = 0; i < 数量; ++i) {
    for (int k = 0; k < 尝试次数; ++k) {
      const float x = eng::rng().range(中心.x - 尺寸.x / 2, 中心.x + 尺寸.x / 2);
      const float y = eng::rng().range(中心.y - 尺寸.y / 2, 中心.y + 尺寸.y / 2);
      const eng::Vec2 p{x, y};
      bool 有空 = true;
      for (const eng::Vec2& q : 已放置)
        if ((p - q).sq_length() < 间隔平方) {
          有空 = false;
          break;
        }
      if (!有空) continue;
      已放置.push_back(p);
      ++放下;
      if (放置) 放置(p);
      break;
    }
  }
  return 放下;
}
