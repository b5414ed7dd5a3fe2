// The start of a run, which touches every subsystem: it lives above them.
#include "game/core/游戏设置.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/run/运行重置登记.h"
#include "game/ui/UI管理.h"

void 游戏设置::开始游戏() {
  // A mode without a scene has no run to start: nothing is reset, built or announced.
  std::string scene = 模式场景名称(static_cast<int>(游戏模式));
  if (scene.empty()) {
    eng::log_error("开始游戏: 游戏模式 " + std::to_string(static_cast<int>(游戏模式)) + " 没有场景, 不开始");
    return;
  }
  // 1 the resets, in the order of 运行重置::开局顺序: the player's buffs, the
  // player state and weapon slot lists, the vehicle, the registry, the event
  // bus, the shop, the score pool (the settings are kept); 2 the start event;
  // 3 the mode's scene.
  运行重置::开局();
  开始游戏事件_全局事件.raise();
  eng::engine().load_scene(scene);
}

void 游戏设置::开始游戏(int) {}

void 游戏设置::重新开始() {
  UI管理::关闭UI界面();
  开始游戏();
}

