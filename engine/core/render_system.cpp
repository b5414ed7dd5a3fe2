#include "engine/core/render_system.h"

namespace eng::render {
void update(Engine&) {}
void build(Engine&, DrawList&) {}
}  // namespace eng::render
