// Debug keys for the custom-mode scene: each digit key fires one attack
// pattern from the player's vehicle at the practice target, so that bursts
// with their jitter, spreads, summons and melee strikes can be watched.
#pragma once

namespace content {

/// Places the key controller, its launcher and a one-line key legend on "Canvas".
void 放置调试射击();

}  // namespace content
