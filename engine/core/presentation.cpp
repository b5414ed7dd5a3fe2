#include "engine/core/presentation.h"

#include "engine/core/engine.h"

namespace eng {

struct Presentation::Impl {
  Engine& engine;
};

Presentation::Presentation(Engine& e) : impl_(std::make_unique<Impl>(Impl{e})) {}
Presentation::~Presentation() = default;
void Presentation::ui_events() {}
void Presentation::update() {}
void Presentation::build(DrawList&) {}

}  // namespace eng
