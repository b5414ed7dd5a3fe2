// World presentation: sprite and line renderers, particles, animators and
// audio sources. The frame loop calls these in its presentation phase.
#pragma once
#include "engine/core/draw_list.h"

namespace eng {
class Engine;
namespace render {
/// Animators (scaled or unscaled time), particles, audio sources.
void update(Engine& e);
/// World sprites, lines and particles into the draw list, back to front.
void build(Engine& e, DrawList& out);
}  // namespace render
}  // namespace eng
