// Content of the energy shield turrets: each level is a turret base that pays
// its upkeep, with a child "护盾" carrying the shield (trigger volume,
// capacity, regeneration) and its translucent bubble "外观". Templates live
// under "物体/道具/炮台/" + name.
#pragma once

namespace content {

/// Registers the shield turret templates (repeated calls do nothing).
void 注册炮台模板_护盾();

}  // namespace content
