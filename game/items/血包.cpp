/*
 * A default pack taken at maximum life 200 heals 10 + 20 = 30.
 */
#include "game/items/血包.h"

#include "engine/core/math.h"
#include "game/player/玩家状态.h"

void 血包::初始化(int 血量_, eng::Vec3 坐标) {
  血量 = 血量_;
  放置(坐标);
}

void 血包::生效() { 玩家状态::回复_生命(血量 + eng::to_int(最大血量比例 * static_cast<float>(玩家状态::最大生命))); }
