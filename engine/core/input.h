// Input state for one frame: keys, mouse buttons, pointer, multi-touch,
// typed text. Screen coordinates are pixels with the origin bottom-left, y up.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class Key : uint16_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Escape, Tab, Return, Backspace, Delete,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Mouse0, Mouse1, Mouse2,  // mouse buttons are key codes too: left, right, middle
  // Game controller buttons are key codes too.
  PadA, PadB, PadX, PadY, PadStart, PadBack, PadLeftShoulder, PadRightShoulder,
  Count
};

/// The key code's own name ("F", "Space", "Alpha1", "Mouse0").
std::string_view key_name(Key k);
/// Inverse of key_name; Key::None when unknown.
Key key_from_name(std::string_view name);

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int64_t finger_id = 0;
  Vec2 position;       // screen pixels, bottom-left origin
  Vec2 delta;          // movement since last frame
  TouchPhase phase = TouchPhase::Began;
};

/// Raw events a platform reports for one frame; the engine turns them into Input.
struct InputFrame {
  struct KeyEvent { Key key; bool down; };
  struct TouchEvent { int64_t finger_id; Vec2 position; bool down, up; };
  std::vector<KeyEvent> keys;
  std::vector<TouchEvent> touches;
  bool has_mouse = false;
  Vec2 mouse;                // screen pixels, bottom-left origin
  float wheel = 0;
  std::string text;          // UTF-8 typed this frame (IME results included)
  bool quit = false;
  bool resized = false;
  int width = 0, height = 0;  // when resized
  // Game controller sticks, each axis in [-1, 1] with y up; its buttons come
  // as key events (Key::PadA...). Without has_pad the last state is kept.
  bool has_pad = false;
  bool pad_connected = false;
  Vec2 left_stick, right_stick;
  void clear() { *this = InputFrame{}; }
};

class Input {
 public:
  bool held(Key k) const { return cur_[idx(k)]; }
  bool pressed(Key k) const { return cur_[idx(k)] && !prev_[idx(k)] ? true : pressed_[idx(k)]; }
  bool released(Key k) const { return !cur_[idx(k)] && prev_[idx(k)] ? true : released_[idx(k)]; }
  bool mouse_held(int button) const { return held(mouse_key(button)); }
  bool mouse_pressed(int button) const { return pressed(mouse_key(button)); }
  bool mouse_released(int button) const { return released(mouse_key(button)); }
  Vec2 mouse_position() const { return mouse_; }
  float wheel() const { return wheel_; }
  const std::string& text() const { return text_; }
  const std::vector<Touch>& touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }
  bool touch_enabled = true;
  bool quit_requested() const { return quit_; }
  /// A game controller is connected.
  bool pad_connected() const { return pad_connected_; }
  /// Sticks past the radial dead zone, rescaled so they start at 0 at its edge
  /// and reach length 1 at full tilt; zero with no controller.
  Vec2 left_stick() const { return pad_connected_ ? dead_zone(left_raw_) : Vec2{}; }
  Vec2 right_stick() const { return pad_connected_ ? dead_zone(right_raw_) : Vec2{}; }
  static constexpr float kStickDeadZone = 0.2f;
  static Vec2 dead_zone(Vec2 stick);

  /// Applies one frame of raw events: computes edges and touch phases.
  void apply(const InputFrame& f);

  static Key mouse_key(int button) {
    return button == 0 ? Key::Mouse0 : button == 1 ? Key::Mouse1 : Key::Mouse2;
  }

 private:
  static size_t idx(Key k) { return static_cast<size_t>(k); }
  static constexpr size_t kN = static_cast<size_t>(Key::Count);
  std::array<bool, kN> cur_{}, prev_{}, pressed_{}, released_{};
  Vec2 mouse_;
  float wheel_ = 0;
  std::string text_;
  std::vector<Touch> touches_;
  bool quit_ = false;
  bool pad_connected_ = false;
  Vec2 left_raw_, right_raw_;
};

}  // namespace eng
