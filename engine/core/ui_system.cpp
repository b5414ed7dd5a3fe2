#include "engine/core/ui_system.h"

namespace eng::ui {
void events(Engine&) {}
void update(Engine&) {}
void build(Engine&, DrawList&) {}
}  // namespace eng::ui
