/*
 * Forwards the frame's calls to the free functions of render and ui. Both update and build run the
 * world before the UI, so the UI adds to the draw list last.
 */
#include "engine/core/presentation.h"

#include "engine/core/engine.h"
#include "engine/core/render_system.h"
#include "engine/core/ui_system.h"

namespace eng {

struct Presentation::Impl {
  Engine& engine;
};

Presentation::Presentation(Engine& e) : impl_(std::make_unique<Impl>(Impl{e})) {}
Presentation::~Presentation() = default;
void Presentation::ui_events() { ui::events(impl_->engine); }
void Presentation::update() {
  render::update(impl_->engine);
  ui::update(impl_->engine);
}
void Presentation::build(DrawList& out) {
  render::build(impl_->engine, out);
  ui::build(impl_->engine, out);
}

}  // namespace eng
