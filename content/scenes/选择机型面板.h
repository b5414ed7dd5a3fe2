// The vehicle selection on the main menu: the base-vehicle panel, the
// variant panel with the start button, and the "载具未解锁" panel, all
// hidden until a mode button opens the base-vehicle panel.
#pragma once
#include "engine/core/object.h"

namespace content {

/// Builds the three panels under a canvas. The live panels are
/// 加载与选择机型::脚本 and 选择机型皮肤::脚本.
void 放置选择机型面板(eng::Object& canvas);

}  // namespace content
