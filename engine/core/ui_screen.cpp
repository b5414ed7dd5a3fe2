/*
 * Forwards window size and mode to the engine's platform, while the quality level lives in the
 * shared UI state and is clamped on each write, so 9 is stored as 5.
 */
#include "engine/core/ui_screen.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/ui_internal.h"

namespace eng::screen {

void set_resolution(int w, int h, bool full) {
  // A non-positive size drops the whole request, including the full-screen flag.
  if (w <= 0 || h <= 0) return;
  engine().platform().set_resolution(w, h, full);
}

int width() { return engine().platform().width(); }
int height() { return engine().platform().height(); }
bool fullscreen() { return engine().platform().fullscreen(); }

int quality_level() { return ui::state(engine()).quality_level; }

void set_quality_level(int level) { ui::state(engine()).quality_level = std::clamp(level, 0, kMaxQualityLevel); }

const std::vector<std::string>& quality_names() {
  static const std::vector<std::string> names{"低", "中", "高"};
  return names;
}

}  // namespace eng::screen
