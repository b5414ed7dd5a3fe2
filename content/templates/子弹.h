// The plain bullets turrets and enemies fire: straight and thrust-launched,
// coloured by camp (the homing missile is a projectile kind, 子弹种类.h).
#pragma once

namespace content {

/// Registers "物体/子弹/直线子弹" and "物体/子弹/推力子弹".
void 定义_子弹();

}  // namespace content
