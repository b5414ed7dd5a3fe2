#include "game/run/运行重置登记.h"

#include "game/achievements/成就重置.h"
#include "game/combat/战斗重置.h"
#include "game/core/核心重置.h"
#include "game/core/运行重置.h"
#include "game/enemies/敌人重置.h"
#include "game/items/物品重置.h"
#include "game/network/联网重置.h"
#include "game/player/玩家重置.h"
#include "game/ui/界面重置.h"
#include "game/world/世界重置.h"

namespace 运行重置 {

void 登记全部() {
  static bool 已登记 = false;
  if (已登记) return;
  已登记 = true;
  // Entries of one run-start step run in this order: the player state's
  // reset (player) before the weapon slot lists are emptied (combat).
  登记核心重置();
  登记玩家重置();
  登记战斗重置();
  登记敌人重置();
  登记物品重置();
  登记世界重置();
  登记成就重置();
  登记联网重置();
  登记界面重置();
}

void 开局() {
  登记全部();
  全局().开局();
}

void 全部重置() {
  登记全部();
  全局().全部重置();
}

}  // namespace 运行重置
