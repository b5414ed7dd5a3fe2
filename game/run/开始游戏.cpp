// The start of a run, which touches every subsystem: it lives above them.
#include "game/core/游戏设置.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/生物登记表.h"
#include "game/core/触发事件.h"
#include "game/enemies/敌人死亡后.h"
#include "game/items/商店系统.h"
#include "game/player/加载机型.h"
#include "game/player/玩家状态.h"
#include "game/ui/UI管理.h"

void 游戏设置::开始游戏() {
  // A mode without a scene has no run to start: nothing is reset, built or announced.
  std::string scene = 模式场景名称(static_cast<int>(游戏模式));
  if (scene.empty()) {
    eng::log_error("开始游戏: 游戏模式 " + std::to_string(static_cast<int>(游戏模式)) + " 没有场景, 不开始");
    return;
  }
  // 1 player state, 2 vehicle, 3 registry, 4 event bus, 5 shop, 6 score pool,
  // 7 start event, 8 the mode's scene.
  if (玩家状态* p = 玩家状态::脚本.get()) p->状态初始化();
  else eng::log_error("开始游戏: no live player state");
  if (加载机型* l = 加载机型::脚本.get()) l->加载();
  else eng::log_error("开始游戏: no live vehicle loader");
  生物登记表::初始化();
  触发事件::初始化();
  if (商店系统* s = 商店系统::脚本.get()) s->初始化();
  else eng::log_error("开始游戏: no live shop");
  敌人死亡后::积分池.clear();
  开始游戏事件_全局事件.raise();
  eng::engine().load_scene(scene);
}

void 游戏设置::开始游戏(int) {}

void 游戏设置::重新开始() {
  UI管理::关闭UI界面();
  开始游戏();
}

