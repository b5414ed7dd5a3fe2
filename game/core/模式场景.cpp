/*
 * Each frame, Escape loads the main menu scene unless a UI is open.
 */
#include "game/core/模式场景.h"

#include "engine/core/engine.h"
#include "game/core/游戏设置.h"
#include "game/ui/UI管理.h"

void 模式场景::on_frame() {
  if (eng::input().pressed(eng::Key::Escape) && !UI管理::是否打开UI) 游戏设置::返回主菜单();
}
