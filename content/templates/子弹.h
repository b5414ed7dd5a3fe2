// The plain bullets turrets and enemies fire: straight, thrust-launched and
// homing, coloured by camp.
#pragma once

namespace content {

/// Registers "物体/子弹/直线子弹", "物体/子弹/推力子弹" and "物体/子弹/追踪导弹".
void 定义_子弹();

}  // namespace content
