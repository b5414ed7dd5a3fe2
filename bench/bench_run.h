// What the benchmarks of whole runs share: the peak resident memory, and a fresh
// headless run of the test scene (nothing spawns by itself) with vehicle 201.
#pragma once
#include <sys/resource.h>

#include <filesystem>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/headless/headless_app.h"
#include "game/core/游戏设置.h"
#include "game/network/连接服务器初始化.h"

namespace bench_run {

inline double 峰值内存MB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;  // kilobytes on Linux
}

/// Settings and content of a fresh offline run of the test scene; returns the emptied
/// folder its files go to (under the temp folder, named `name`).
inline std::filesystem::path 准备测试场景(const char* name) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  游戏设置::重置为初始值();
  连接服务器初始化::连接中 = true;
  content::RunSettings rs;
  rs.offline = true;
  rs.mode = 3;
  rs.vehicle = 201;
  content::apply_run_settings(rs);
  content::register_all();
  return dir;
}

/// Boots into the test scene and lets its player settle for two frames.
inline void 进入测试场景(eng::HeadlessApp& app) {
  eng::Engine& e = app.engine();
  e.load_scene(0);
  for (int i = 0; i < 500 && e.scene_name() != "测试模式"; ++i) app.run_frames(1);
  app.run_frames(2);
}

}  // namespace bench_run
