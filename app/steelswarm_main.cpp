// The game executable: parses the command line, opens a window (or runs
// headless), registers the content and runs the frame loop.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/random_player.h"
#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/headless/headless_platform.h"
#include "engine/sdl/sdl_platform.h"

namespace {
// Set by the signal handler and read by the frame loop; volatile sig_atomic_t is a type that a
// handler may write.
volatile std::sig_atomic_t g_stop = 0;
// Only raises the flag, so the frame in progress finishes and the screenshot and summary still
// follow.
void on_signal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::parse(args);
  // Comes before --help and --version, so a bad word elsewhere on the line wins over both. Nothing
  // has been created on disk yet.
  if (!parsed.error.empty()) {
    std::cerr << parsed.error << "\n";
    return 2;
  }
  const app::Options& opt = parsed.options;
  if (opt.help) {
    std::cout << app::usage();
    return 0;
  }
  if (opt.version) {
    std::cout << "steelswarm " << STEELSWARM_VERSION << "\n";
    return 0;
  }

  std::filesystem::path data_dir = opt.data_dir.empty() ? app::default_data_dir() : opt.data_dir;
  std::error_code ec;
  // A folder that already exists leaves ec clear.
  std::filesystem::create_directories(data_dir, ec);
  if (ec) {
    std::cerr << "steelswarm: cannot create the data folder " << data_dir << ": " << ec.message() << "\n";
    return 1;
  }

  content::register_all();

  std::unique_ptr<eng::Platform> platform;
  if (opt.headless) {
    platform = std::make_unique<eng::HeadlessPlatform>(data_dir, 20000, opt.width, opt.height);
  } else {
    eng::SdlOptions so;
    so.width = opt.width;
    so.height = opt.height;
    so.fullscreen = opt.fullscreen;
    so.data_dir = data_dir;
    so.content_dir = content::content_dir(argv[0]);
    try {
      platform = std::make_unique<eng::SdlPlatform>(so);
    } catch (const std::exception& e) {
      std::cerr << "steelswarm: cannot open a window (" << e.what()
                << "). Run with --headless to play without one.\n";
      return 1;
    }
  }

  // Installed once the platform exists, so these handlers replace any that opening a window has
  // set.
  std::signal(SIGINT, on_signal);
  std::signal(SIGTERM, on_signal);

  int exit_code = 0;
  std::string stop = "completed";
  // Taken before the engine is built, so wall_seconds includes loading the scene.
  const auto wall_start = std::chrono::steady_clock::now();
  nlohmann::json summary;
  {
    // The inner block ends the engine's life before the summary is printed and before the platform
    // is destroyed.
    eng::Engine engine(*platform, opt.seed);
    content::RunSettings rs;
    rs.platform_android = opt.platform == "android";
    rs.offline = opt.offline;
    rs.server_host = opt.server_host;
    rs.server_port = opt.server_port;
    rs.debug = opt.debug;
    rs.mode = opt.mode;
    rs.vehicle = opt.vehicle;
    rs.window_given = opt.window_given;
    rs.shop_bot = opt.shop_bot;
    rs.grant = opt.grant;
    // Comes before the scene is loaded, so the first scene already starts under these settings.
    content::apply_run_settings(rs);
    bool started = opt.scene.empty() ? engine.load_scene(0) : engine.load_scene(opt.scene);
    // Leaves with the exit code of a bad command line and prints no summary.
    if (!started) {
      std::cerr << "steelswarm: no scene named '" << opt.scene << "'\n";
      return 2;
    }
    // -1 stands for no limit. A limit of 0 is a real one: the loop ends before its first frame.
    int64_t max_frames = opt.frames ? *opt.frames : -1;
    if (opt.seconds && opt.headless) {
      // Headless seconds become a frame count: 10 s in steps of 0.02 s are 500 frames. Rounding
      // keeps a quotient just under a whole number from losing a frame. If --frames is given too,
      // the smaller count holds, so 200 frames and 10 s stop at 200.
      int64_t f = static_cast<int64_t>(std::llround(*opt.seconds / eng::Time::kStep));
      max_frames = max_frames < 0 ? f : std::min(max_frames, f);
    }
    int64_t frames = 0;
    // Null when a window is used, so --random-input has no effect there.
    auto* headless = dynamic_cast<eng::HeadlessPlatform*>(platform.get());
    std::optional<app::RandomPlayer> player;
    if (opt.random_input && headless) player.emplace(*opt.random_input, opt.width, opt.height);
    for (;;) {
      // A new input is made only when the queue is empty, so the random player does not run ahead
      // of the frames.
      if (player && headless->pending_frames() == 0) headless->push(player->next());
      if (max_frames >= 0 && frames >= max_frames) break;
      // Tested between frames, so a windowed run can last up to one frame longer than asked.
      if (opt.seconds && !opt.headless && engine.time().unscaled_now() >= *opt.seconds) break;
      // Comes after the limits: a run that has reached its limit reports "completed" even if a
      // signal has arrived.
      if (g_stop) {
        stop = "signal";
        break;
      }
      bool go = engine.frame();
      ++frames;
      // Tested before go, so a frame that ends both the run and the loop is reported as
      // "run_over". That frame is already counted.
      if (opt.headless && content::run_over()) {
        // A headless run stops with the run itself; the death panel waits for nobody.
        stop = "run_over";
        break;
      }
      if (!go) {
        stop = "quit";
        break;
      }
    }
    // Done while the engine still exists. A failure changes the exit code only; the summary is
    // still filled in and printed if asked for.
    if (!opt.screenshot.empty()) {
      if (opt.headless) {
        std::cerr << "steelswarm: --screenshot needs a window; nothing was written\n";
        exit_code = 1;
      } else if (!platform->screenshot(opt.screenshot)) {
        std::cerr << "steelswarm: could not write the screenshot " << opt.screenshot << "\n";
        exit_code = 1;
      }
    }
    summary["version"] = STEELSWARM_VERSION;
    summary["backend"] = opt.headless ? "headless" : "windowed";
    summary["stop"] = stop;
    summary["frames"] = frames;
    summary["game_seconds"] = engine.time().now();
    // The game clock without the time scale (a paused menu still counts), and the wall clock.
    summary["unscaled_seconds"] = engine.time().unscaled_now();
    summary["wall_seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
    summary["seed"] = opt.seed;
    summary["scene"] = engine.scene_name();
    summary["scene_index"] = engine.scene_index();
    summary["objects"] = engine.object_count();
    summary["components"] = engine.component_count();
    // Written as a string because many JSON readers keep numbers as doubles, which are exact only
    // up to 2^53, and would change a 64-bit hash.
    summary["state_hash"] = std::to_string(engine.state_hash());
    // null says that there was no random player, while 0 says that it pressed nothing.
    summary["random_presses"] = player ? nlohmann::json(player->presses()) : nlohmann::json(nullptr);
    summary["screenshot"] = opt.screenshot.empty() ? nlohmann::json(nullptr) : nlohmann::json(opt.screenshot);
    content::add_summary(summary);
  }
  if (opt.summary_json) std::cout << summary.dump() << std::endl;
  return exit_code;
}
