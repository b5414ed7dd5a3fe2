// The item-bar templates of the passive items that bring their own effect,
// "物体/道具/被动道具/<名称>": the common square with the item's component in
// place of the plain one. Items with a timed use also show their cooldown
// ("冷却", a dark sweep), their use ("使用", a green fill, only while in use)
// and the seconds left ("数值") on the square. Also the decoy the decoy item
// leaves, "物体/友方/诱饵".
#pragma once

namespace content {

inline constexpr const char* k诱饵 = "物体/友方/诱饵";
/// How long a decoy stands, in seconds: as long as the item's cooldown.
inline constexpr float k诱饵寿命 = 10;

/// Registers the templates (after the packs and the explosions they use); calling it again
/// puts them back in place of any other.
void 定义_被动道具_效果();

}  // namespace content
