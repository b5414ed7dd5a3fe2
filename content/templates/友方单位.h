// Templates of the allied units that fight beside the player: the tower (a
// post carrying one wingman slot with a machine gun), the jet fighter (a
// wingman flying with its own machine gun) and the producer (a pad that
// builds a tower while the player stands on it). All under "物体/友方/".
#pragma once

namespace content {

inline constexpr const char* k友方路径 = "物体/友方/";
inline constexpr const char* k防御塔 = "物体/友方/防御塔";
inline constexpr const char* k喷气战斗机 = "物体/友方/喷气战斗机";
inline constexpr const char* k生产机 = "物体/友方/生产机";

/// Registers the templates (repeated calls do nothing).
void 定义_友方单位();

}  // namespace content
