// Content of the weapon slot marker "UI/武器槽显示": a small button with the
// slot position's icon, the position's name and the mounted turret's name,
// and a direction indicator. Each slot puts one under the interface panel
// (Canvas/UI/界面/武器槽显示).
#pragma once

namespace content {

inline constexpr const char* k武器槽显示路径 = "UI/武器槽显示";

/// Registers the marker template (repeated calls do nothing).
void 定义_武器槽显示();

}  // namespace content
