/*
 * Keeps one SDL game controller open and turns its button events into key changes for the frame.
 * handle takes events one at a time and records button state in held_, while read samples the
 * current stick positions. When the open controller is removed, close releases its held buttons
 * and open_first looks for another.
 */
#include "engine/sdl/sdl_pad.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

namespace {

// Controller buttons the game knows, in the order of SdlPad::held_.
struct ButtonMap {
  SDL_GameControllerButton button;
  Key key;
};
// held_ is indexed by position in this table, so its length must stay equal to kButtons.
constexpr ButtonMap kButtonMap[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
};

// SDL's range is lopsided: -32768 / 32767 falls just below -1, hence the clamp.
float axis(SDL_GameController* c, SDL_GameControllerAxis a) {
  return std::clamp(float(SDL_GameControllerGetAxis(c, a)) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

SdlPad::SdlPad() { open_first(); }

SdlPad::~SdlPad() { close(); }

void SdlPad::open_first() {
  // While a controller is open, a second one plugged in does not take over.
  if (pad_ || SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  const int n = SDL_NumJoysticks();
  for (int i = 0; i < n; ++i) {
    if (!SDL_IsGameController(i)) continue;
    if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
      pad_ = c;
      id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      held_.fill(false);
      return;
    }
  }
}

void SdlPad::close(InputFrame* out) {
  if (out) {
    for (int i = 0; i < kButtons; ++i)
      if (held_[i]) out->keys.push_back({kButtonMap[i].key, false});
  }
  held_.fill(false);
  // Once the subsystem has shut down, the handle is only dropped, not passed to SDL.
  if (pad_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) SDL_GameControllerClose(pad_);
  pad_ = nullptr;
  id_ = -1;
}

bool SdlPad::handle(const SDL_Event& e, InputFrame& out) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      open_first();
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (pad_ && e.cdevice.which == id_) {
        close(&out);
        open_first();  // another controller may still be plugged in
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // Buttons of other controllers are consumed without effect.
      if (!pad_ || e.cbutton.which != id_) return true;
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      for (int i = 0; i < kButtons; ++i) {
        if (kButtonMap[i].button != e.cbutton.button) continue;
        // Only a change is reported, so a repeated down or up adds no second key event.
        if (held_[i] != down) out.keys.push_back({kButtonMap[i].key, down});
        held_[i] = down;
      }
      return true;
    }
    default:
      return false;
  }
}

void SdlPad::read(InputFrame& out) const {
  out.has_pad = true;
  out.pad_connected = pad_ != nullptr && SDL_GameControllerGetAttached(pad_);
  if (!out.pad_connected) return;
  // SDL's y axes point down; the game's point up.
  out.left_stick = {axis(pad_, SDL_CONTROLLER_AXIS_LEFTX), -axis(pad_, SDL_CONTROLLER_AXIS_LEFTY)};
  out.right_stick = {axis(pad_, SDL_CONTROLLER_AXIS_RIGHTX), -axis(pad_, SDL_CONTROLLER_AXIS_RIGHTY)};
}

}  // namespace eng
