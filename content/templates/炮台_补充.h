// Content of the remaining turrets: the laser, repair beam and repair station
// levels, the energy shields (炮台_护盾), and the drone rows, whose launchers
// summon the drones of content/templates/无人机 (the repair drone row brings
// the medical drone). Templates live under "物体/道具/炮台/" + name.
#pragma once

namespace content {

/// Registers the templates (repeated calls do nothing).
void 定义_炮台_补充();

}  // namespace content
