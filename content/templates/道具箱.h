// Content of the world pickups: the item crate "物体/道具箱" (a trigger on the
// crate layer tagged "道具箱", so the click finds it and the player's vehicle
// touches it; the item's icon on "sprite" over its tier colour on "颜色背景")
// and the energy and health packs "物体/能量包" and "物体/血包".
#pragma once

namespace content {

inline constexpr const char* k能量包路径 = "物体/能量包";
inline constexpr const char* k血包路径 = "物体/血包";

/// Registers the three templates (repeated calls do nothing).
void 定义_道具箱();

}  // namespace content
