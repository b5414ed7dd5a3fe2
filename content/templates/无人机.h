// Content of the drones: the templates the drone launchers summon, under
// "物体/无人机/" + name — the two combat drones, the medical drone, the
// reaper, the ice egg — and the gear drone with its controller (a controller
// placed by hand grows gears through 生成), and the enemy side's gears and
// controller that the carrier boss launches its ring from.
// Drones are drawn in their side's colours, carry no attributes and sit on
// the drone layer, so shots of either side pass through them.
#pragma once

namespace content {

inline constexpr const char* k无人机路径 = "物体/无人机/";
/// The carrier boss's gear controller (enemy side), and its gears, under k无人机路径.
inline constexpr const char* k敌方齿轮控制器 = "敌方攻击无人机控制器";
inline constexpr const char* k敌方齿轮 = "敌方攻击无人机";

/// Registers the drone templates (repeated calls do nothing).
void 定义_无人机();

}  // namespace content
