// The world-anchored panels of the chests and lottery machines: the price
// or the stake and prize beside the object the player stands at, with the
// button that opens or spins it. Each waits off screen until its object moves it.
#pragma once
#include "engine/core/object.h"

namespace content {

/// "Canvas/UI/宝箱信息UI" and "Canvas/UI/抽奖机信息UI" on 画布 (the scene's "Canvas").
void 放置宝箱与抽奖机面板(eng::Object& 画布);

}  // namespace content
