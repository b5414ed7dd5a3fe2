/*
 * Answers a component's state queries from its own flags and its owner object, and forwards timers
 * and routines to the current engine with the component as their owner. The engine keeps the
 * schedule; routines_ lists the ids this component may stop.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/routine.h"

namespace eng {

// The flag changes before the engine is told, so callbacks see the new state; setting the same
// value triggers nothing.
void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Engine::current()->on_component_enabled_changed(*this);
}

bool Component::active_and_enabled() const {
  Object* o = owner_.get();
  return enabled_ && o && o->active_in_hierarchy() && !o->prototype();
}

// A component without a live owner counts as destroyed.
bool Component::destroyed_pending() const {
  Object* o = owner_.get();
  return doomed_ || !o || o->destroyed_pending();
}

TimerId Component::every(double first, double period, std::function<void()> fn) {
  return Engine::current()->add_timer(this, first, period, true, std::move(fn));
}

TimerId Component::after(double delay, std::function<void()> fn) {
  return Engine::current()->add_timer(this, delay, 0, false, std::move(fn));
}

void Component::cancel_timer(TimerId id) { Engine::current()->cancel_timer(id); }

RoutineId Component::start(Routine r) { return Engine::current()->start_routine(this, std::move(r)); }

void Component::stop(RoutineId id) {
  if (std::find(routines_.begin(), routines_.end(), id) != routines_.end()) Engine::current()->stop_routine(id);
}

void Component::stop_all_routines() {
  // Iterates over a copy, so the loop stays valid if stopping a routine edits routines_.
  auto ids = routines_;
  for (RoutineId id : ids) Engine::current()->stop_routine(id);
}

bool Component::running(RoutineId id) const {
  return std::find(routines_.begin(), routines_.end(), id) != routines_.end() && Engine::current()->routine_alive(id);
}

}  // namespace eng
