// The main menu's "关于" panel: the game and its version, and the credits of the
// art it ships (the icon set and its licence).
#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace content {

/// The icon credits the panel lists, one line each.
const std::vector<std::string>& 图标署名();

/// The "关于" button on 画布 (bottom left, beside the manual) and the panel it
/// opens on a canvas of its own above the menu; "关闭" closes it.
void 放置关于面板(eng::Object& 画布);

/// Opens the panel placed last (nothing without one).
void 打开关于面板();

}  // namespace content
