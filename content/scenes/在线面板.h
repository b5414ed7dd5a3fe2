// The main menu's online corner: the announcement board, the off-line
// reminder with its retry, the update notice, the device's address, and the
// sponsor list, sponsor content and feedback panels behind their buttons.
#pragma once
#include <functional>

#include "engine/core/object.h"

namespace content {

/// Places the corner on 画布 (the menu's "Canvas") and routes the replies its
/// panels answer. 打开排行榜 is the leaderboard button's action (may be empty).
eng::Object& 放置在线面板(eng::Object& 画布, std::function<void()> 打开排行榜 = {});

/// Routes the server's replies that these panels answer (the sponsor list).
void 注册在线回复();

}  // namespace content
