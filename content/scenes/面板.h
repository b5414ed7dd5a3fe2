// The panels of a mode scene's canvas: the management interface
// ("UI/界面" with "武器槽显示" for the slot markers), the settings menu that
// is also the pause menu ("设置菜单"), and the shared message, item and
// text-input panels on a canvas of their own above everything ("弹出面板").
#pragma once
#include "engine/core/object.h"

namespace content {

/// Places every panel below on 画布 (the scene's "Canvas", 1920 × 1080 reference).
void 放置面板(eng::Object& 画布);

/// "UI/界面" (reusing "UI" when the canvas has one): closed until Tab opens it.
eng::Object& 放置游戏内容界面(eng::Object& 画布);
/// "设置菜单": closed until Escape opens it.
/// The settings menu; in a run (局内) it is the pause menu with the run's buttons,
/// in the main menu it has one button that closes it.
eng::Object& 放置设置菜单(eng::Object& 画布, bool 局内 = true);
/// "弹出面板" with "确认面板", "确认面板_带物品显示" and "输入消息面板", all closed.
/// Scenes without a run (the main menu) can place these alone.
eng::Object& 放置弹出面板(eng::Object& 画布);

}  // namespace content
