// Content of the drones: the templates the drone launchers summon, under
// "物体/无人机/" + name — the two combat drones, the medical drone, the
// reaper, the ice egg — and the gear drone with its controller (the carrier
// boss's ring; a controller placed by hand grows gears through 生成).
// Drones are drawn in the player's colours, carry no attributes and sit on
// the drone layer, so shots of either side pass through them.
#pragma once

namespace content {

inline constexpr const char* k无人机路径 = "物体/无人机/";

/// Registers the drone templates (repeated calls do nothing).
void 定义_无人机();

}  // namespace content
