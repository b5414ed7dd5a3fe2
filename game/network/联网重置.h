// The network folder's entries in the reset list (game/core/运行重置.h).
#pragma once

/// Enters the resets of the online client's live instances, reply handlers, records and caches.
void 登记联网重置();
