// The enemies folder's entries in the reset list (game/core/运行重置.h).
#pragma once

/// Enters the resets of the after-death score pool and spawn hook, and the continuous spawner's rows.
void 登记敌人重置();
