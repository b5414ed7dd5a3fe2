/*
 * Stores the amount, scatters the pack and reads the maximum energy only at pickup.
 */
#include "game/items/能量包.h"

#include "engine/core/math.h"
#include "game/player/玩家状态.h"

void 能量包::初始化(int 能量_, eng::Vec3 坐标) {
  能量 = 能量_;
  放置(坐标);
}

void 能量包::生效() { 玩家状态::能量变化(能量 + eng::to_int(最大能量比例 * static_cast<float>(玩家状态::最大能量))); }
