#include "content/content.h"

#include <nlohmann/json.hpp>

#include "game/demo/demo.h"

namespace content {
namespace {
RunSettings g_settings;
}

void register_all() {
  static bool done = false;
  if (done) return;
  done = true;
  game::demo::define_demo();
}

std::filesystem::path content_dir(const char* argv0) {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("STEELSWARM_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  if (argv0) {
    fs::path beside = fs::weakly_canonical(fs::path(argv0), ec).parent_path() / "content";
    if (!ec && fs::is_directory(beside, ec)) return beside;
  }
  return STEELSWARM_CONTENT_DIR;
}

void apply_run_settings(const RunSettings& s) { g_settings = s; }
const RunSettings& run_settings() { return g_settings; }

void add_summary(nlohmann::json& out) { game::demo::add_summary(out); }

}  // namespace content
