// The items that act through objects of their own in the world, and those
// objects: the deployables' item-bar entries (α战机, 喷气战斗机, 固定炮台,
// 零件回收机) with a control that deploys one unit, the α wingman and the
// parts recycler they set down, the gear ring and its gears, the heat aura,
// the soul projectile, the pursuit rocket, and the elder's banner with its
// control and its blast. Companions are drawn in the player's colours.
#pragma once

namespace content {

inline constexpr const char* k伴随路径 = "物体/道具/伴随/";
inline constexpr const char* k齿轮组 = "物体/道具/伴随/齿轮组";
inline constexpr const char* k齿轮 = "物体/道具/伴随/齿轮";
inline constexpr const char* k高温光环 = "物体/道具/伴随/高温光环";
inline constexpr const char* k灵魂 = "物体/道具/伴随/灵魂";
inline constexpr const char* k伴随追击火箭 = "物体/道具/伴随/追击火箭";
inline constexpr const char* k长老之旗爆炸 = "物体/道具/伴随/长老之旗爆炸";
/// The deployables the items set down.
inline constexpr const char* kα战机 = "物体/友方/α战机";
inline constexpr const char* k零件回收机 = "物体/友方/零件回收机";
/// The control on a deployable's or the banner's square.
inline constexpr const char* k道具控制 = "控制";

/// Registers the templates (repeated calls do nothing); before the common item-bar
/// templates, which leave these in place.
void 定义_被动道具_伴随();

}  // namespace content
