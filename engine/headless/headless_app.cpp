/*
 * Drives a real Engine over a scripted platform, a chosen number of frames at a time. The input
 * helpers all write into one pending frame through next(), and run_frames queues it before its
 * first engine frame, so calls made between two runs arrive together.
 */
#include "engine/headless/headless_app.h"

#include <atomic>
#include <cmath>
#include <random>
#include <system_error>

#include <unistd.h>

namespace eng {

namespace {
std::filesystem::path make_temp_dir() {
  // Shared by all instances, so several apps in one process try different folder names.
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path();
  for (int tries = 0; tries < 100; ++tries) {
    auto p = base / ("steelswarm-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    if (std::filesystem::create_directory(p, ec)) return p;
  }
  return base;
}
}  // namespace

HeadlessApp::HeadlessApp(uint64_t seed, int64_t frame_us, std::filesystem::path data_dir) {
  if (data_dir.empty()) {
    temp_dir_ = make_temp_dir();
    data_dir = temp_dir_;
  }
  platform_ = std::make_unique<HeadlessPlatform>(data_dir, frame_us);
  engine_ = std::make_unique<Engine>(*platform_, seed);
}

HeadlessApp::~HeadlessApp() {
  // The engine was built on a reference to the platform, so it must go first.
  engine_.reset();
  platform_.reset();
  if (!temp_dir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(temp_dir_, ec);
  }
}

InputFrame& HeadlessApp::next() {
  has_pending_ = true;
  return pending_;
}

int HeadlessApp::run_frames(int n) {
  int done = 0;
  for (int i = 0; i < n; ++i) {
    if (has_pending_) {
      platform_->push(std::move(pending_));
      pending_.clear();
      has_pending_ = false;
    }
    bool go = engine_->frame();
    // The frame in which the engine quits is counted too.
    ++done;
    if (!go) break;
  }
  return done;
}

int HeadlessApp::run_seconds(double seconds) {
  double dt = double(platform_->real_dt_us()) * 1e-6 * double(engine_->time().time_scale);
  // At time scale 0 the real frame length is used, avoiding a division by zero. At scale 0.5 with
  // 20000 µs frames, dt is 0.01, so one second takes 100 frames.
  if (!(dt > 0)) dt = double(platform_->real_dt_us()) * 1e-6;
  int frames = static_cast<int>(std::llround(seconds / dt));
  return run_frames(frames);
}

void HeadlessApp::press(Key k) { next().keys.push_back({k, true}); }
void HeadlessApp::release(Key k) { next().keys.push_back({k, false}); }
void HeadlessApp::tap(Key k) {
  // Down is queued before up, in the order they should be seen.
  next().keys.push_back({k, true});
  pending_.keys.push_back({k, false});
}
void HeadlessApp::mouse_move(Vec2 screen) {
  next().has_mouse = true;
  pending_.mouse = screen;
}
void HeadlessApp::touch(int64_t finger, Vec2 screen, bool down, bool up) {
  next().touches.push_back({finger, screen, down, up});
}
void HeadlessApp::type_text(const std::string& utf8) { next().text += utf8; }
void HeadlessApp::pad(Vec2 left, Vec2 right) {
  InputFrame& f = next();
  f.has_pad = true;
  f.pad_connected = true;
  f.left_stick = left;
  f.right_stick = right;
}
void HeadlessApp::pad_button(Key k, bool down) { next().keys.push_back({k, down}); }

}  // namespace eng
