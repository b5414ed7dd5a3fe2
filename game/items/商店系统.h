// The shop of a run. Minimal core for now: the live instance and the run
// reset; offers, refreshing, buying and selling come with the economy.
#pragma once
#include <vector>

#include "engine/core/component.h"

class 商店系统 : public eng::Comp<商店系统> {
 public:
  static inline eng::Ref<商店系统> 脚本;

  int 当前商店容量 = 3;
  int 每次扩容提升 = 1;
  int 每次提升容量增加花费 = 1000;
  int 每次刷新增加花费 = 1000;
  int 每次升级增加花费 = 1000;
  int 当前提升容量_花费 = 1000;
  int 当前刷新_花费 = 1000;
  int 当前升级_花费 = 1000;
  std::vector<int> 商店物品;

  void on_create() override {
    if (!脚本) 脚本 = eng::Ref<商店系统>(this);
  }
  void on_destroy() override {
    if (脚本.get() == this) 脚本.reset();
  }
  /// Back to the start-of-run prices, capacity and no offers.
  void 初始化();
  /// How many times 初始化 ran (runs started since the program began).
  int 初始化次数 = 0;
};
