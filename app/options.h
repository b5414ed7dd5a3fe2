// Command line of the steelswarm executable.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<int64_t> frames;    // run this many frames, then exit
  std::optional<double> seconds;    // run this long (game time headless, real time windowed)
  uint64_t seed = 1;
  bool seed_given = false;
  std::string data_dir;             // empty: the platform's per-user data folder
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool window_given = false;        // --window or --fullscreen was on the command line
  std::string server_host;          // empty: the configured default
  int server_port = 0;
  bool offline = false;
  std::string screenshot;           // PNG written after the run
  bool summary_json = false;
  std::string platform = "pc";      // "pc" or "android" (touch controls on a PC)
  std::string scene;                // start scene by name instead of the boot scene
  int mode = -1;                    // start a run in this game mode (0-5) from the main menu
  int vehicle = -1;                 // the vehicle of that run
  bool debug = false;               // debug mode: debug keys and catalogue entries
  std::optional<uint64_t> random_input;  // headless: random keys, pointer and clicks from this seed
  std::vector<std::pair<int, int>> grant;  // items given at the start of every run: ID, count
  bool shop_bot = false;            // a shopper spends the run's materials on the shop's offers
};

struct ParseResult {
  Options options;
  std::string error;  // non-empty: print it and exit 2
};

ParseResult parse(const std::vector<std::string>& args);
std::string usage();
/// $XDG_DATA_HOME/steelswarm, else ~/.local/share/steelswarm.
std::string default_data_dir();

}  // namespace app
