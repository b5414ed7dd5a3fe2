// Screen-space UI: canvases with anchored widgets, pointer events, layout
// and drawing. The frame loop calls these.
#pragma once
#include "engine/core/draw_list.h"

namespace eng {
class Engine;
namespace ui {
/// Pointer enter/exit, then button/slider/dropdown/input callbacks.
void events(Engine& e);
/// Layout of canvases and their widgets.
void update(Engine& e);
/// Widgets into the draw list, after the world.
void build(Engine& e, DrawList& out);
}  // namespace ui
}  // namespace eng
