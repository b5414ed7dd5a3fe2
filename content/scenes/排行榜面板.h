// The online leaderboard and the personal-record panel (both closed until
// opened from the main menu), the record window of the death panel, and the
// wiring of the leaderboard's server replies and the run-end hooks.
#pragma once
#include "engine/core/object.h"

namespace content {

/// "排行榜" on 画布: mode buttons, vehicle drop-down, a page of rows, the detail window.
void 放置排行榜(eng::Object& 画布);
/// "个人战绩" on 画布: the runs stored on this device and their detail window.
void 放置个人战绩(eng::Object& 画布);
/// Opens the live leaderboard (its page of the current mode) / personal-record panel;
/// without one placed, only a log line. For the main menu's buttons.
void 打开排行榜();
void 打开个人战绩();
/// "刷新记录窗口" on the death panel: the score, the name input and the submit button.
eng::Object& 放置提交战绩(eng::Object& 死亡面板);
/// Routes the replies 1004, 1005 and 1006 to the panels, and has the end of a run make the
/// score on the death panel and append the personal record.
void 注册排行榜回复();

}  // namespace content
