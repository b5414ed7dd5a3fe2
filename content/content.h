// The game's content: templates and scenes registered under their
// resource paths and names, and the settings a run takes from the command line.
#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace content {

/// Registers every template and scene (once per process) and installs the hooks
/// between the game's systems (on every call, so they are back after a reset).
void register_all();

/// Where images and sounds of the content live: $STEELSWARM_CONTENT_DIR, else the
/// "content" folder beside the executable, else the source tree's.
std::filesystem::path content_dir(const char* argv0);

struct RunSettings {
  bool platform_android = false;
  bool offline = false;
  std::string server_host;
  int server_port = 0;
  bool debug = false;  // the settings holder's debug switch
  int mode = -1;       // start a run in this mode once the main menu is up
  int vehicle = -1;    // the vehicle of the runs
  bool window_given = false;  // --window or --fullscreen: wins over the saved resolution
  std::vector<std::pair<int, int>> grant;  // catalogue items given at every run start: ID, count
  bool shop_bot = false;      // a shopper (content/scenes/自动购物) spends the materials in every run
};
void apply_run_settings(const RunSettings& s);
const RunSettings& run_settings();

/// Adds content-specific fields to the run summary printed by --summary-json.
/// The run is over: the player died where death ends it (every mode but the
/// adventure and the defence), or the defended base fell.
bool run_over();
/// Adds the run's figures (mode, vehicle, play time, difficulty, kills, life, materials,
/// whether the run ended) to the summary.
void add_summary(nlohmann::json& out);

}  // namespace content
