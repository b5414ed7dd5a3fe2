// The first connected game controller: opened when it is plugged in, closed
// when it goes away, and read into each frame's input (sticks and buttons).
#pragma once
#include <array>
#include <cstdint>

#include "engine/core/input.h"

union SDL_Event;
struct _SDL_GameController;

namespace eng {

class SdlPad {
 public:
  /// Needs SDL_INIT_GAMECONTROLLER; without it there is simply no controller.
  SdlPad();
  ~SdlPad();
  SdlPad(const SdlPad&) = delete;
  SdlPad& operator=(const SdlPad&) = delete;

  /// Controller events (added, removed, buttons); false when `e` is not one.
  bool handle(const SDL_Event& e, InputFrame& out);
  /// The sticks of the open controller into `out` (connected false when none).
  void read(InputFrame& out) const;
  /// Closes the controller; held buttons are reported up in `out`.
  void close(InputFrame* out = nullptr);

 private:
  void open_first();
  _SDL_GameController* pad_ = nullptr;
  int32_t id_ = -1;  // joystick instance id of the open controller
  static constexpr int kButtons = 8;
  std::array<bool, kButtons> held_{};
};

}  // namespace eng
