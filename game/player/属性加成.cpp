/*
 * Settles an allied unit's energy from its period record and starts the repeating timers that feed
 * the player's live record, which is looked up again at every tick because the player state keeps
 * replacing it.
 */
#include "game/player/属性加成.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/math.h"
#include "game/core/游戏设置.h"
#include "game/player/属性加成类.h"
#include "game/player/玩家状态.h"

int 属性加成::计算能量生成() const {
  return eng::sat_int(static_cast<int64_t>(能量生成_基础) + 能量生成_固定值);
}

void 属性加成::周期结算(int& 能量, int 最大能量, float& 攻击速度) {
  // With energy 3 and generation −5 the sum is −2: energy becomes 0 and attack speed 0.5.
  int64_t 和 = static_cast<int64_t>(能量) + 计算能量生成();
  能量 = std::max(0, eng::sat_int(std::min<int64_t>(最大能量, 和)));
  攻击速度 = 和 < 0 ? 0.5f : 1.0f;
  *this = 属性加成(能量生成_基础);
}

eng::TimerId 属性加成::开始贡献(eng::Component& 贡献者, std::function<void(属性加成类&)> 贡献) {
  return 贡献者.every(0, 游戏设置::属性刷新频率, [f = std::move(贡献)] {
    if (属性加成类* 记录 = 玩家状态::玩家属性加成.get()) f(*记录);
  });
}
