#include "game/items/物品重置.h"

#include "engine/core/log.h"
#include "game/core/运行重置.h"
#include "game/items/商店系统.h"
#include "game/items/物品池.h"
#include "game/items/配件.h"

void 登记物品重置() {
  using 运行重置::开局顺序;
  运行重置::登记(
      "商店系统", 开局顺序::商店,
      [] {
        if (商店系统* s = 商店系统::脚本.get()) s->初始化();
        else eng::log_error("开始游戏: no live shop");
      },
      [] {
        商店系统::脚本.reset();
        商店系统::道具等级划分.clear();
      });
  运行重置::登记("配件", [] { 配件::已安装 = nullptr; });
  // Rebuilt by whoever builds the pools for a scene; nothing to renew at a run start.
  运行重置::登记("物品池", [] { 物品池::池.clear(); });
}
