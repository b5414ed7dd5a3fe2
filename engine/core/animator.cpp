/*
 * Keeps an animator's named parameters and drives its controller from them. Game code writes a
 * parameter; on the next step the controller reads or consumes it, advances its own state and
 * writes a float back for others to read. Enabling the animator puts it on the list of stepped
 * animators and starts the controller, and disabling takes it off.
 */
#include "engine/core/animator.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace eng {

using namespace render_detail;

// ---------------------------------------------------------------- parameters

Animator::Param* Animator::find(std::string_view name) {
  // The pointer is only good until put adds a parameter, since params_ may then move its elements.
  for (Param& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}
const Animator::Param* Animator::find(std::string_view name) const {
  for (const Param& p : params_)
    if (p.name == name) return &p;
  return nullptr;
}
void Animator::put(std::string_view name, Param::Kind kind, float value) {
  // A name holds one kind at a time: after set_float on a name that was a bool, get_bool reads
  // false.
  if (Param* p = find(name)) {
    p->kind = kind;
    p->value = value;
  } else {
    params_.push_back({std::string(name), kind, value});
  }
}

void Animator::set_bool(std::string_view name, bool v) { put(name, Param::Bool, v ? 1.0f : 0.0f); }
bool Animator::get_bool(std::string_view name) const {
  const Param* p = find(name);
  return p && p->kind == Param::Bool && p->value != 0;
}
void Animator::set_float(std::string_view name, float v) { put(name, Param::Float, v); }
float Animator::get_float(std::string_view name, float fallback) const {
  const Param* p = find(name);
  return p && p->kind == Param::Float ? p->value : fallback;
}
void Animator::set_trigger(std::string_view name) { put(name, Param::Trigger, 1); }
void Animator::reset_trigger(std::string_view name) {
  if (Param* p = find(name); p && p->kind == Param::Trigger) p->value = 0;
}
bool Animator::trigger_set(std::string_view name) const {
  const Param* p = find(name);
  return p && p->kind == Param::Trigger && p->value != 0;
}
bool Animator::consume_trigger(std::string_view name) {
  Param* p = find(name);
  if (!p || p->kind != Param::Trigger || p->value == 0) return false;
  p->value = 0;
  return true;
}

// ---------------------------------------------------------------- life

void Animator::set_controller(std::unique_ptr<AnimatorController> c) {
  controller_.p = std::move(c);
  // Cleared so that the new controller gets its own start, now if the animator is active,
  // otherwise when it is enabled.
  started_ = false;
  if (active_and_enabled()) start_controller();
}

void Animator::start_controller() {
  if (started_.v || !controller_.p) return;
  // Set before the call, so that a start which leads back here does not run twice.
  started_ = true;
  controller_.p->start(*this);
}

void Animator::on_enable() {
  animators().add(this, slot_.v);
  start_controller();
}

void Animator::on_disable() { animators().remove(slot_.v); }

void Animator::step(float dt) {
  if (!controller_.p) return;
  start_controller();
  controller_.p->update(*this, dt);
}

// ---------------------------------------------------------------- panel

void PanelController::start(Animator& a) {
  // Captured once only: on a later start the object may already be shrunk by apply, and that scale
  // must not become the base.
  if (!has_base_) set_base_scale(a.object().local_scale());
  target_ = a.get_bool(parameter) ? 1.0f : 0.0f;
  openness_ = target_;  // a panel starts where its bool says, without animating
  apply(a);
}

void PanelController::update(Animator& a, float dt) {
  target_ = a.get_bool(parameter) ? 1.0f : 0.0f;
  // Exact comparison works because min and max below end on the target itself. With duration 0.2
  // and dt 0.02 each step is 0.1, about ten frames to open; a duration of 0 jumps there at once.
  if (openness_ == target_) return;
  const float step = duration > 0 ? dt / duration : 1.0f;
  openness_ = target_ > openness_ ? std::min(target_, openness_ + step) : std::max(target_, openness_ - step);
  apply(a);
}

void PanelController::apply(Animator& a) {
  a.set_float("openness", openness_);
  if (drive_scale) a.object().set_local_scale(base_ * openness_);
}

// ---------------------------------------------------------------- clip

void ClipController::start(Animator& a) {
  if (play_on_start) play();
  a.set_float("time", normalized());
}

void ClipController::update(Animator& a, float dt) {
  if (a.consume_trigger(trigger)) play();
  if (!playing_) return;
  if (fresh_) {
    fresh_ = false;  // the frame it starts shows its first pose
  } else {
    time_ += dt;
  }
  // Frame times add up a hair short of round lengths (5 × 0.02 s < 0.1 s in floats).
  const bool done = time_ >= length - 1e-5f;
  if (done) {
    time_ = length;
    // Cleared before the time is written: for a length of 0, normalized() gives 0 while playing
    // and 1 once stopped.
    playing_ = false;
  }
  a.set_float("time", normalized());
  // Sent last, so a handler that calls play() again does not have its restart overwritten here.
  if (done) send_dynamic(&a.object(), end_message);  // the name is the template's data
}

}  // namespace eng
