// The items folder's entries in the reset list (game/core/运行重置.h).
#pragma once

/// Enters the resets of the shop, the object cache, the install hook and the unlocked items.
void 登记物品重置();
