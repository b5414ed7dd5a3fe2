#include "engine/core/input.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Names in enum order, index 0 being Key::None.
constexpr std::string_view kKeyNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Escape", "Tab", "Return", "Backspace", "Delete",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Mouse0", "Mouse1", "Mouse2",
    "PadA", "PadB", "PadX", "PadY", "PadStart", "PadBack", "PadLeftShoulder", "PadRightShoulder",
};
static_assert(std::size(kKeyNames) == static_cast<size_t>(Key::Count), "a key code has no name");

}  // namespace

std::string_view key_name(Key k) {
  auto i = static_cast<size_t>(k);
  return i < std::size(kKeyNames) ? kKeyNames[i] : std::string_view{"None"};
}

Key key_from_name(std::string_view name) {
  for (size_t i = 1; i < std::size(kKeyNames); ++i)
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  return Key::None;
}

Vec2 Input::dead_zone(Vec2 stick) {
  const float len = std::sqrt(stick.x * stick.x + stick.y * stick.y);
  if (!(len > kStickDeadZone)) return {};
  const float out = (std::min(len, 1.0f) - kStickDeadZone) / (1.0f - kStickDeadZone);
  return {stick.x / len * out, stick.y / len * out};
}

void Input::apply(const InputFrame& f) {
  prev_ = cur_;
  pressed_.fill(false);
  released_.fill(false);

  // Events are applied in order, and every transition is remembered, so a tap
  // that goes down and up between two frames still reads as pressed and
  // released in that frame.
  for (const InputFrame::KeyEvent& e : f.keys) {
    size_t i = idx(e.key);
    if (e.key == Key::None || i >= kN) continue;
    if (e.down && !cur_[i]) pressed_[i] = true;
    if (!e.down && cur_[i]) released_[i] = true;
    cur_[i] = e.down;
  }

  if (f.has_mouse) mouse_ = f.mouse;
  if (f.has_pad) {
    pad_connected_ = f.pad_connected;
    left_raw_ = f.pad_connected ? f.left_stick : Vec2{};
    right_raw_ = f.pad_connected ? f.right_stick : Vec2{};
  }
  wheel_ = f.wheel;
  text_ = f.text;
  quit_ = f.quit;

  // Touches that ended or were cancelled were shown for one frame; drop them.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
  });

  if (!touch_enabled) {
    // Turning touch off cancels the fingers that are down and ignores new ones.
    for (Touch& t : touches_) {
      t.phase = TouchPhase::Cancelled;
      t.delta = {};
    }
    return;
  }

  // Start of frame: every live finger is stationary until an event says otherwise.
  // `start` keeps where each finger was, so the delta covers the whole frame.
  std::vector<Vec2> start(touches_.size());
  for (size_t i = 0; i < touches_.size(); ++i) {
    start[i] = touches_[i].position;
    touches_[i].phase = TouchPhase::Stationary;
    touches_[i].delta = {};
  }

  for (const InputFrame::TouchEvent& e : f.touches) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.finger_id == e.finger_id; });
    if (it == touches_.end()) {
      // Only a down starts a touch; stray moves or ups of unknown fingers are ignored.
      if (!e.down) continue;
      Touch t;
      t.finger_id = e.finger_id;
      t.position = e.position;
      // down and up together on a finger that was not known: a tap within one
      // frame. It is reported as ended so it never sticks.
      t.phase = e.up ? TouchPhase::Ended : TouchPhase::Began;
      touches_.push_back(t);
      start.push_back(e.position);
      continue;
    }
    auto i = static_cast<size_t>(it - touches_.begin());
    if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Cancelled) continue;
    it->position = e.position;
    // A finger that began this frame has no previous frame to move from.
    if (it->phase != TouchPhase::Began) it->delta = e.position - start[i];
    if (e.down && e.up) {
      // The system took the finger away (focus loss, gesture): cancelled.
      it->phase = TouchPhase::Cancelled;
    } else if (e.up) {
      it->phase = TouchPhase::Ended;
    } else if (it->phase != TouchPhase::Began) {
      it->phase = it->delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
  }
}

}  // namespace eng
