// Content of the ten vehicles: one template per vehicle of the table under
// "物体/机型/" + its name. Each is a body with one box or capsule volume,
// a child "模型" drawn from simple shapes, and a child "攻击模块" whose
// children are the vehicle's weapon slots (tag "武器槽"), self-aiming slots
// carrying an enabled target search, and a child "机型" with the vehicle's
// kind: its skill (机型技能.h).
#pragma once

namespace content {

inline constexpr const char* k机型路径 = "物体/机型/";

/// Registers the ten vehicle templates and the turrets they start with (repeated calls do
/// nothing). Must run before the catalogue loads, which looks the templates up.
void 定义_机型();

}  // namespace content
