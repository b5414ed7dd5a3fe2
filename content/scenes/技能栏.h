// The skill bar of the run HUD: ten buttons, built from one button template
// (icon, key, cost, cooldown fill and seconds, charges and their timer, the
// sustained marker). On PC two rows of five at the bottom right, clear of the
// slot bar; on touch a column pair above the right stick.
#pragma once
#include "engine/core/object.h"

namespace content {

/// Lays the bar out under 状态 ("UI/状态显示") as its child "技能栏".
void 放置技能栏(eng::Object& 状态);

}  // namespace content
