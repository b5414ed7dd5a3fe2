// The engine demo scene: moving bodies, trigger zones that light up while
// something is inside, a pulsing routine, a one-second timer and Chinese
// text on a button. Shown until the game's own scenes exist.
#pragma once
#include <nlohmann/json_fwd.hpp>

namespace game::demo {
/// Build index of the demo scene (the game's own scenes come first).
constexpr int kDemoSceneIndex = 8;
void define_demo();
void add_summary(nlohmann::json& out);
}  // namespace game::demo
