// What the window tests of the screens share: whether a display is there, the
// options of a test window, and waiting on the window's clock.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/sdl/sdl_platform.h"

namespace 窗口测试 {

/// An X or Wayland display, or SDL's offscreen driver asked for by name.
inline bool 有显示() {
  auto set = [](const char* v) {
    const char* s = std::getenv(v);
    return s && *s;
  };
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && std::string(driver) == "offscreen") return true;
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

/// A silent window of w × h on the game's content, saving under data_dir.
inline eng::SdlOptions 选项(const char* title, int w, int h, const std::filesystem::path& data_dir) {
  eng::SdlOptions o;
  o.title = title;
  o.width = w;
  o.height = h;
  o.vsync = false;
  o.max_fps = 0;  // the tests wait on the clock, not on frames
  o.audio = false;
  o.data_dir = data_dir;
  o.content_dir = content::content_dir(nullptr);
  return o;
}

/// Runs frames for `秒` of the window's real time.
inline void 等待(eng::Engine& e, double 秒) {
  const double 到 = e.time().unscaled_now() + 秒;
  for (int i = 0; i < 2000 && e.time().unscaled_now() < 到; ++i) e.frame();
}

}  // namespace 窗口测试
