// The achievements folder's entries in the reset list (game/core/运行重置.h).
#pragma once

/// Enters the reset of the achievement system's live instance (a launch keeps it across runs).
void 登记成就重置();
