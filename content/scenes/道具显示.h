// The player's items on the run HUD: the item bar with its tooltip and the
// codex button on the management panel ("UI/界面/道具显示"), the slot bar
// along the bottom of the screen ("UI/状态显示/下道具") and the item codex
// panel ("道具图鉴"), which the codex button opens.
#pragma once
#include "engine/core/object.h"

namespace content {

/// Places all three on 画布 (the mode scene's "Canvas"), making "UI" and "UI/界面" when
/// the canvas has none yet (the management panel reuses them).
void 放置道具显示(eng::Object& 画布);

}  // namespace content
