// Where the player's vehicle is, for code below the player's own folder
// (creature lists, followers, range limits). The player state installs the
// lookup when it is created; until then, and in scenes without a player, the
// answer is null.
#pragma once
#include "engine/core/object.h"

namespace 玩家 {
using 物体来源 = eng::Object* (*)();

/// Installed by the player state; null uninstalls.
void 设置物体来源(物体来源 来源);
/// The live player's object, or null.
eng::Object* 物体();
}  // namespace 玩家
