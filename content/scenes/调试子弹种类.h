// In the test scene: F1–F12 each launch one projectile kind from the
// player's vehicle at the practice target.
#pragma once

namespace content {
void 放置调试子弹种类();
}
