/*
 * Copies the player's position each frame; without a player, the object stays.
 */
#include "game/core/物体跟随玩家.h"

#include "engine/core/object.h"
#include "game/core/玩家物体.h"

void 物体跟随玩家::on_frame() {
  if (eng::Object* player = 玩家::物体()) object().set_position(player->position());
}
