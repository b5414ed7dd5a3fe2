#include "game/items/物品重置.h"

#include "engine/core/log.h"
#include "game/core/运行重置.h"
#include "game/items/商店系统.h"
#include "game/items/宝箱.h"
#include "game/items/抽奖机.h"
#include "game/items/物品池.h"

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
  // The shared panels belong to a run scene: a new scene's first chest or machine finds its own.
  运行重置::登记("宝箱", [] {
    宝箱::进入的物体.reset();
    宝箱::信息显示.reset();
    宝箱::按钮.reset();
    宝箱::花费信息.reset();
  });
  运行重置::登记("抽奖机", [] {
    抽奖机::进入的物体.reset();
    抽奖机::信息显示.reset();
    抽奖机::按钮.reset();
    抽奖机::需求Iamge.reset();
    抽奖机::获得Image.reset();
  });
  // Rebuilt by whoever builds the pools for a scene; nothing to renew at a run start.
  运行重置::登记("物品池", [] { 物品池::池.clear(); });
}
