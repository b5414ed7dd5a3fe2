// The picture manual of the main menu and the debug panel of the test scene.
#pragma once
#include "engine/core/object.h"

namespace content {

/// The "游戏说明" button on 画布 (bottom left) and the manual it opens, on a canvas of
/// its own above the menu: groups for controls, turrets, enemies and modes, two pages each.
void 放置说明书(eng::Object& 画布);

/// The debug panel on the right of 画布: money, a practice dummy and a button per
/// spawnable enemy. It shows only in the test scene.
void 放置调试界面(eng::Object& 画布);

}  // namespace content
