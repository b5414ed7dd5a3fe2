// The ui folder's entries in the reset list (game/core/运行重置.h).
#pragma once

/// Enters the resets of the panel manager, the panels' live instances, the system messages and the UI hooks.
void 登记界面重置();
