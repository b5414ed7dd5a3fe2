/*
 * Each frame, pulls a player who strayed too far back towards the world origin; a negative limit
 * turns this off.
 */
#include "game/world/防御模式特性.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/core/游戏设置.h"
#include "game/player/玩家状态.h"

void 防御模式特性::on_first_run() {
  if (游戏设置::游戏模式 != 游戏模式::防御模式) eng::destroy(this);
}

void 防御模式特性::on_frame() {
  eng::Object* p = 玩家状态::Player.get();
  if (!p || 玩家范围限制 < 0) return;
  eng::Vec3 pos = p->position();
  float d = std::sqrt(pos.x * pos.x + pos.y * pos.y + pos.z * pos.z);
  if (d <= 玩家范围限制 || d <= 0) return;
  // Scaling keeps the direction: with limit 70, (60, 80, 0) at distance 100 becomes (42, 56, 0).
  p->set_position(pos * (玩家范围限制 / d));
}
