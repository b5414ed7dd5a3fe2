// Content of the turrets: one template per turret level of the catalogue
// under "物体/道具/炮台/" + name, each a turret kind firing an existing
// projectile, drawn as a base and a barrel. Registering them also tells the
// catalogue how to read a turret template's energy cost.
#pragma once

namespace content {

inline constexpr const char* k炮台路径 = "物体/道具/炮台/";

/// Registers every turret template and the catalogue's energy-cost reader (repeated calls
/// do nothing).
void 定义_炮台();

}  // namespace content
