/*
 * Checks every frame: with a limit of 65, a player at (130, 0, 0) lands on (65, 0, 0).
 */
#include "game/core/限制活动范围.h"

#include "game/core/玩家物体.h"

void 限制活动范围::on_frame() {
  eng::Object* player = 玩家::物体();
  if (!player) return;
  eng::Vec3 p = player->position();
  if (p.length() > 玩家范围限制) player->set_position(p.normalized() * 玩家范围限制);
}
