// A practice target for the custom-mode scene: an enemy with a life bar that
// a person can hit from the keyboard (H: a hit of 100 from the player's
// side, J: a lethal one) to watch damage numbers, life and death; a new
// target appears 2 s after one dies.
#pragma once

namespace content {

/// Places the target and its key controller in the current scene.
void 放置练习目标();

}  // namespace content
