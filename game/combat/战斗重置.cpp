#include "game/core/玩家物体.h"
#include "game/combat/战斗重置.h"

#include "game/combat/Buff基础.h"
#include "game/combat/武器槽.h"
#include "game/core/运行重置.h"
#include "game/player/玩家状态.h"

void 登记战斗重置() {
  using 运行重置::开局顺序;
  // Burns, corrosion and the like on the kept-alive player end with the run,
  // before the player state is reset: a buff's end may still hand back what it took.
  运行重置::登记("Buff基础", 开局顺序::玩家附属, [] {
    if (eng::Object* p = 玩家::物体()) Buff基础::清除(*p);
  });
  // Emptied with the player state, before the new vehicle's slots enter.
  运行重置::登记("武器槽", 开局顺序::玩家状态, &武器槽::清空武器槽列表, [] {
    武器槽::清空武器槽列表();
    武器槽::掉落芯片 = nullptr;
  });
}
