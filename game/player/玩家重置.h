// The player folder's entries in the reset list (game/core/运行重置.h).
#pragma once

/// Enters the resets of the player state, the vehicle loader, the controls, the camera rig and the run record hooks.
void 登记玩家重置();
