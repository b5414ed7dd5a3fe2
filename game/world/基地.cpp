/*
 * Turns the base's death message into the end of the run, provided a player state is registered.
 */
#include "game/world/基地.h"

#include "game/player/玩家状态.h"

void 基地::敌人死亡() {
  if (玩家状态* p = 玩家状态::脚本.get()) p->游戏结束();
}
