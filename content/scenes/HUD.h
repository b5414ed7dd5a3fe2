// The run HUD on a mode scene's canvas: the player's status block at the
// top left, below the mode bar, the container of the creature icons and the
// turret name label of management mode.
#pragma once
#include "engine/core/object.h"

namespace content {

/// Lays the HUD out on 画布 (the scene's "Canvas", 1920 × 1080 reference) under
/// "UI/状态显示", reusing "UI" when the canvas already has one.
void 放置HUD(eng::Object& 画布);

}  // namespace content
