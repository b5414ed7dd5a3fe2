// The world folder's entries in the reset list (game/core/运行重置.h).
#pragma once

/// Enters the resets of the block map, its building sets and assignments, the map border and the block scatterers' hooks.
void 登记世界重置();
