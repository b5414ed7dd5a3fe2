// The achievements as content: the four definitions (title, description,
// picture), the achievement system on the systems object with its pop-up,
// and the main menu's achievements page.
#pragma once
#include <vector>

#include "engine/core/object.h"
#include "game/achievements/成就类.h"

namespace content {

/// The game's achievements, in the order the page lists them.
std::vector<成就类> 成就定义();
/// Puts the achievement system on 系统 (before it is switched on) with its pop-up canvas
/// "成就画布"; returns the canvas, which must be kept alive with the systems.
eng::Object& 放置成就系统(eng::Object& 系统);
/// "成就面板" on 画布: the page, closed until opened.
void 放置成就面板(eng::Object& 画布);
/// Opens the live page; without one placed, only a log line. For the main menu's button.
void 打开成就面板();

}  // namespace content
