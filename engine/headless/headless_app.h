// A headless engine for tests, benchmarks and bots: fixed 0.02 s frames,
// scripted input, seeded random, nothing drawn. Same frame loop as the game.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/headless/headless_platform.h"

namespace eng {

class HeadlessApp {
 public:
  /// data_dir empty: a fresh temporary folder, removed with the app.
  explicit HeadlessApp(uint64_t seed = 1, int64_t frame_us = 20000, std::filesystem::path data_dir = {});
  ~HeadlessApp();
  Engine& engine() { return *engine_; }
  HeadlessPlatform& platform() { return *platform_; }

  /// Runs n frames (stops early when the engine quits). Returns frames run.
  int run_frames(int n);
  /// Runs frames until `seconds` of frame time have passed.
  int run_seconds(double seconds);
  /// Input for the next frame.
  void press(Key k);
  void release(Key k);
  void tap(Key k);  // down and up within the next frame
  void mouse_move(Vec2 screen);
  void touch(int64_t finger, Vec2 screen, bool down, bool up);
  void type_text(const std::string& utf8);
  /// A connected game controller with these sticks (y up), held from the next frame on.
  void pad(Vec2 left, Vec2 right);
  /// A controller button (Key::PadA...) goes down or up in the next frame.
  void pad_button(Key k, bool down);

 private:
  InputFrame& next();
  std::unique_ptr<HeadlessPlatform> platform_;
  std::unique_ptr<Engine> engine_;
  std::filesystem::path temp_dir_;
  InputFrame pending_;
  bool has_pending_ = false;
};

}  // namespace eng
