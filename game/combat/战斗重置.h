// The combat folder's entries in the reset list (game/core/运行重置.h).
#pragma once

/// Enters the run start's end of the player's buffs and the weapon slot lists with their hooks.
void 登记战斗重置();
