#include "game/demo/demo.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"

namespace game::demo {
void define_demo() {
  eng::define_scene(0, "演示", [] { eng::create("演示"); });
}
void add_summary(nlohmann::json&) {}
}  // namespace game::demo
