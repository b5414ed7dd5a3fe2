// In the test scene: F1–F12 each launch one projectile kind from the
// player's vehicle at the practice target; Z X C V drop explosions and the
// flame on it, B N put the push wave and the deflector at the player, and
// K L U put burning, corrosion and paralysis on it (I: repair on the player).
#pragma once

namespace content {
void 放置调试子弹种类();
}
