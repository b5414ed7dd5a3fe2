#include "game/enemies/敌人重置.h"

#include "game/core/运行重置.h"
#include "game/enemies/敌人刷新_区块持续刷新.h"
#include "game/enemies/敌人死亡后.h"

void 登记敌人重置() {
  using 运行重置::开局顺序;
  运行重置::登记(
      "敌人死亡后", 开局顺序::积分池, [] { 敌人死亡后::积分池.clear(); },
      [] {
        敌人死亡后::积分池.clear();
        // A spawner hooks the after-death spawning to itself while it lives.
        敌人死亡后::刷新敌人_随机 = nullptr;
      });
  运行重置::登记("敌人刷新_区块持续刷新", &敌人刷新_区块持续刷新::重置为初始值);
}
