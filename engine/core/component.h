// Components: the behaviour attached to scene objects. The engine calls
// them at creation, when enabled, at their first run (next frame), every
// frame, every physics step, on trigger contacts, and when disabled and
// destroyed. Each class derives from Comp<Self, Base>.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/type_info.h"

namespace eng {

class Object;
class Volume;
class Routine;
using TimerId = uint64_t;
using RoutineId = uint64_t;

class Component {
 public:
  Component() = default;
  /// Copies content only (the enabled flag and what the derived class holds);
  /// engine registrations (timers, routines, lifecycle state) never copy.
  Component(const Component& o) : enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // ---- lifecycle (override what you need) ----
  virtual void on_create() {}
  virtual void on_enable() {}
  virtual void on_first_run() {}
  virtual void on_frame() {}
  virtual void on_physics_step() {}
  virtual void on_late_frame() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_trigger_enter(Volume& /*self*/, Volume& /*other*/) {}
  virtual void on_trigger_stay(Volume& /*self*/, Volume& /*other*/) {}
  virtual void on_trigger_exit(Volume& /*self*/, Volume& /*other*/) {}

  virtual const TypeInfo& type() const = 0;
  virtual std::unique_ptr<Component> clone() const = 0;

  // ---- state ----
  Object& object() const { return *owner_; }
  Ref<Object> owner() const { return owner_; }
  Handle handle() const { return handle_; }
  bool enabled() const { return enabled_; }
  /// Enable/disable callbacks run at once when the object is active.
  void set_enabled(bool on);
  /// Enabled, on an object active in the hierarchy, not a template prototype.
  bool active_and_enabled() const;
  bool destroyed_pending() const;  // marked for destruction this frame
  uint64_t creation_seq() const { return seq_; }
  bool created() const { return created_; }
  bool first_run_done() const { return first_run_done_; }

  // ---- timers and routines owned by this component (end with it) ----
  /// Repeating: first after `first` s, then every `period` s, on scaled time, without drift.
  TimerId every(double first, double period, std::function<void()> fn);
  /// One-shot after `delay` s (scaled time).
  TimerId after(double delay, std::function<void()> fn);
  void cancel_timer(TimerId id);
  /// Runs the routine's first segment now; it then resumes at its waits.
  RoutineId start(Routine r);
  void stop(RoutineId id);
  void stop_all_routines();
  bool running(RoutineId id) const;

 private:
  friend class Engine;
  friend class Object;
  Ref<Object> owner_;
  Handle handle_;
  uint64_t seq_ = 0;
  bool enabled_ = true;
  bool created_ = false;        // on_create ran
  bool enable_called_ = false;  // on_enable ran without a matching on_disable
  bool first_run_done_ = false;
  bool doomed_ = false;
  int32_t list_index_[3] = {-1, -1, -1};  // position in the frame/step/late dispatch lists
  std::vector<TimerId> timers_;
  std::vector<RoutineId> routines_;
};

namespace detail {
template <class D>
constexpr uint32_t callback_mask() {
  uint32_t m = 0;
  if (!std::is_same_v<decltype(&D::on_frame), void (Component::*)()>) m |= kCbFrame;
  if (!std::is_same_v<decltype(&D::on_physics_step), void (Component::*)()>) m |= kCbStep;
  if (!std::is_same_v<decltype(&D::on_late_frame), void (Component::*)()>) m |= kCbLateFrame;
  if (!std::is_same_v<decltype(&D::on_trigger_stay), void (Component::*)(Volume&, Volume&)>) m |= kCbTriggerStay;
  return m;
}
template <class D, class = void>
struct has_messages : std::false_type {};
template <class D>
struct has_messages<D, std::void_t<decltype(&D::messages)>> : std::true_type {};
}  // namespace detail

/// CRTP base of every component class: `class Foo : public eng::Comp<Foo> {}`,
/// or `class Bar : public eng::Comp<Bar, Foo> {}` to derive from Foo.
/// A class handling named messages declares
/// `static void messages(eng::MessageTable& t) { t.on<&Foo::f>(名); }`, 名 being a
/// declared eng::Message (engine/core/message.h).
template <class D, class Base = Component>
class Comp : public Base {
 public:
  using Base::Base;
  static const TypeInfo& static_type() {
    static const TypeInfo* info = make_info();
    return *info;
  }
  const TypeInfo& type() const override { return static_type(); }
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<D>(static_cast<const D&>(*this));
  }

 private:
  static const TypeInfo* make_info() {
    auto* t = new TypeInfo();  // lives for the process
    if constexpr (!std::is_same_v<Base, Component>) {
      t->parent = &Base::static_type();
      t->messages = t->parent->messages;
    }
    t->id = detail::next_type_id();
    t->name = detail::demangle(typeid(D).name());
    t->callbacks = detail::callback_mask<D>();
    if constexpr (detail::has_messages<D>::value) {
      bool own = true;
      if constexpr (!std::is_same_v<Base, Component> && detail::has_messages<Base>::value)
        own = &D::messages != &Base::messages;
      if (own) D::messages(t->messages);
    }
    return t;
  }
};

}  // namespace eng
