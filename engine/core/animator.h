// Animator: a store of named parameters (bools, floats, triggers) that game
// code sets, and a small controller per template that turns them into
// motion and events. Panels open and close on a bool; one-shot clips run on
// a trigger and send a message to their object when they end.
//
// Animators step once per frame after the game logic, on scaled time or,
// for UI that must move while the game is paused (time scale 0), on
// unscaled time.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/render_internal.h"

namespace eng {

class Animator;

/// What an animator does with its parameters. Each animator owns its own
/// copy: template instances clone the prototype's controller.
class AnimatorController {
 public:
  virtual ~AnimatorController() = default;
  virtual std::unique_ptr<AnimatorController> clone() const = 0;
  /// Once, when the animator first becomes active with this controller.
  virtual void start(Animator&) {}
  /// Every frame while the animator is enabled and active; dt per its update mode.
  virtual void update(Animator& a, float dt) = 0;
};

/// Supplies clone() for a controller class D.
template <class D>
class ControllerBase : public AnimatorController {
 public:
  std::unique_ptr<AnimatorController> clone() const override {
    return std::make_unique<D>(static_cast<const D&>(*this));
  }
};

/// A subclass overriding on_enable/on_disable calls the base's first (that is how it
/// joins and leaves the render system's list).
class Animator : public Comp<Animator> {
 public:
  enum class UpdateMode : uint8_t { Scaled, Unscaled };
  UpdateMode update_mode = UpdateMode::Scaled;

  // ---- parameters (unknown names read as false / 0) ----
  void set_bool(std::string_view name, bool v);
  bool get_bool(std::string_view name) const;
  void set_float(std::string_view name, float v);
  float get_float(std::string_view name, float fallback = 0) const;
  /// A trigger stays set until a controller consumes it or it is reset.
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  bool trigger_set(std::string_view name) const;
  /// True (and clears it) when the trigger was set.
  bool consume_trigger(std::string_view name);

  // ---- controller ----
  template <class C, class... A>
  C& set_controller(A&&... args) {
    auto c = std::make_unique<C>(std::forward<A>(args)...);
    C& ref = *c;
    set_controller(std::move(c));
    return ref;
  }
  void set_controller(std::unique_ptr<AnimatorController> c);
  AnimatorController* controller() const { return controller_.p.get(); }
  template <class C>
  C* controller_as() const {
    return dynamic_cast<C*>(controller_.p.get());
  }

  void on_enable() override;
  void on_disable() override;
  /// One frame of the controller (called by the render system).
  void step(float dt);

 private:
  struct Param {
    std::string name;
    enum Kind : uint8_t { Bool, Float, Trigger } kind;
    float value;
  };
  Param* find(std::string_view name);
  const Param* find(std::string_view name) const;
  void put(std::string_view name, Param::Kind kind, float value);
  void start_controller();

  std::vector<Param> params_;
  render_detail::CloneBox<AnimatorController> controller_;
  render_detail::Fresh<bool, false> started_;
  render_detail::Fresh<int32_t, -1> slot_;
};

/// A panel that opens and closes on a bool parameter: `openness` moves from
/// 0 (closed) to 1 (open) over `duration` and scales the object from its base
/// scale. The animator's float "openness" mirrors it, for widgets that fade.
class PanelController : public ControllerBase<PanelController> {
 public:
  std::string parameter = "是否打开";
  float duration = 0.2f;  // s from closed to open
  bool drive_scale = true;

  PanelController() = default;
  explicit PanelController(float seconds) : duration(seconds) {}

  float openness() const { return openness_; }
  bool open() const { return target_ > 0.5f; }
  /// The scale at openness 1 (by default the object's local scale when it started).
  Vec3 base_scale() const { return base_; }
  void set_base_scale(Vec3 s) {
    base_ = s;
    has_base_ = true;
  }

  void start(Animator& a) override;
  void update(Animator& a, float dt) override;

 private:
  void apply(Animator& a);
  float openness_ = 0, target_ = 0;
  Vec3 base_{1, 1, 1};
  bool has_base_ = false;
};

/// A timed clip started by a trigger. At its end it sends `end_message`
/// (no argument) to the animator's object, once per play. Triggering it
/// while it runs starts it again from the beginning. The animator's float
/// "time" holds the normalized time.
class ClipController : public ControllerBase<ClipController> {
 public:
  std::string trigger = "播放";
  float length = 1;  // s
  std::string end_message = "结束";
  bool play_on_start = false;  // play when the animator first becomes active

  ClipController() = default;
  explicit ClipController(float seconds, std::string trigger_name = "播放", std::string message = "结束")
      : trigger(std::move(trigger_name)), length(seconds), end_message(std::move(message)) {}

  bool playing() const { return playing_; }
  float time() const { return time_; }
  /// 0 at the start, 1 at the end.
  float normalized() const { return length > 0 ? clamp01(time_ / length) : (playing_ ? 0.0f : 1.0f); }
  /// Starts from the beginning (the clip then advances from the next step).
  void play() {
    playing_ = true;
    time_ = 0;
    fresh_ = true;
  }
  void stop() { playing_ = false; }

  void start(Animator& a) override;
  void update(Animator& a, float dt) override;

 private:
  bool playing_ = false, fresh_ = false;
  float time_ = 0;
};

}  // namespace eng
