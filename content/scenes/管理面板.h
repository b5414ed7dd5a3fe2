// The content of the management panel ("Canvas/UI/界面", shown on Tab): the
// weapon list down the left side with its discard window, the vehicle
// switcher and its status at the top centre, and on the right the merge
// menu and the shop behind two tabs. Laid out from the screen edges by
// anchors, so it fits any window from 800 × 480 up; the vehicle and its slot
// markers keep the middle of the screen.
#pragma once
#include "engine/core/object.h"

namespace content {

/// Places the parts under 界 (the management panel).
void 放置管理面板(eng::Object& 界);

}  // namespace content
