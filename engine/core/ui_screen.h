// Screen settings: resolution, full screen and the quality level.
#pragma once
#include <string>
#include <vector>

namespace eng::screen {

/// Asks the platform for a window size (or a full-screen mode). Canvases
/// follow on their next layout.
void set_resolution(int width, int height, bool fullscreen);
int width();
int height();
bool fullscreen();

/// Quality levels run from 0 to kMaxQualityLevel; the engine only stores the
/// level (2 at start), the game reads it.
constexpr int kMaxQualityLevel = 5;
int quality_level();
/// Clamped to 0..kMaxQualityLevel.
void set_quality_level(int level);
/// Names the settings menu shows for low, medium and high: "低", "中", "高".
const std::vector<std::string>& quality_names();

}  // namespace eng::screen
