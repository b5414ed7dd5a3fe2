// A player made of random numbers for long headless runs: every frame it may press or
// let go of a game key, moves the pointer about the window and now and then clicks.
// The same seed gives the same input, so a run that fails can be run again.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/input.h"

namespace app {

class RandomPlayer {
 public:
  RandomPlayer(uint64_t seed, int width, int height);
  /// The input of the next frame.
  eng::InputFrame next();
  /// Key presses and clicks made so far.
  uint64_t presses() const { return presses_; }

 private:
  std::mt19937_64 rng_;
  int width_, height_;
  eng::Vec2 mouse_;
  std::vector<eng::Key> held_;
  uint64_t presses_ = 0;
};

}  // namespace app
