// The core folder's entries in the reset list (game/core/运行重置.h).
#pragma once

/// Enters the resets of the settings, the catalogue, the creature registry and lists, and the event bus.
void 登记核心重置();
