#include "app/random_player.h"

#include <algorithm>
#include <iterator>

namespace app {
namespace {
using eng::Key;
/// What a player of either platform reaches for: moving, firing, the slot keys, the menus.
constexpr Key kKeys[] = {Key::W,      Key::A,      Key::S,      Key::D,      Key::Space,  Key::Mouse0, Key::Mouse1,
                         Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha4, Key::E,      Key::Q,      Key::R,
                         Key::F,      Key::Tab,    Key::Return, Key::Escape, Key::UpArrow, Key::DownArrow,
                         Key::LeftArrow, Key::RightArrow, Key::LeftShift, Key::PadA, Key::PadB, Key::PadStart};
}  // namespace

RandomPlayer::RandomPlayer(uint64_t seed, int width, int height)
    : rng_(seed), width_(std::max(width, 1)), height_(std::max(height, 1)), mouse_{width / 2.0f, height / 2.0f} {}

eng::InputFrame RandomPlayer::next() {
  eng::InputFrame f;
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // Let go of a held key now and then; press a new one now and then.
  if (!held_.empty() && unit(rng_) < 0.15f) {
    const auto i = static_cast<std::size_t>(rng_() % held_.size());
    f.keys.push_back({held_[i], false});
    held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  if (unit(rng_) < 0.2f) {
    const Key k = kKeys[rng_() % std::size(kKeys)];
    if (std::find(held_.begin(), held_.end(), k) == held_.end()) {
      f.keys.push_back({k, true});
      held_.push_back(k);
      ++presses_;
    }
  }
  // The pointer wanders, and sometimes jumps to any point of the window (a button, say).
  if (unit(rng_) < 0.05f) {
    mouse_ = {unit(rng_) * static_cast<float>(width_), unit(rng_) * static_cast<float>(height_)};
  } else {
    mouse_.x = std::clamp(mouse_.x + (unit(rng_) - 0.5f) * 40.0f, 0.0f, static_cast<float>(width_));
    mouse_.y = std::clamp(mouse_.y + (unit(rng_) - 0.5f) * 40.0f, 0.0f, static_cast<float>(height_));
  }
  f.has_mouse = true;
  f.mouse = mouse_;
  if (unit(rng_) < 0.01f) f.wheel = unit(rng_) < 0.5f ? -1.0f : 1.0f;
  return f;
}

}  // namespace app
