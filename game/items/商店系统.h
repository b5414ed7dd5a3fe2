// The shop of a run. Minimal core for now: the live instance, the rarity
// tiers with their item groups and the run reset; offers, refreshing, buying
// and selling come with the economy.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "game/items/道具等级划分.h"

class 商店系统 : public eng::Comp<商店系统> {
 public:
  static inline eng::Ref<商店系统> 脚本;
  /// The tiers the pools and the crates use: copies of the shop's 等级划分 made when
  /// the shop is created, sharing their item groups.
  static inline std::vector<::道具等级划分> 道具等级划分;
  /// The tiers, lowest first, as configured with the scene.
  std::vector<::道具等级划分> 等级划分;

  int 当前商店容量 = 3;
  int 每次扩容提升 = 1;
  int 每次提升容量增加花费 = 1000;
  int 每次刷新增加花费 = 1000;
  int 每次升级增加花费 = 1000;
  int 当前提升容量_花费 = 1000;
  int 当前刷新_花费 = 1000;
  int 当前升级_花费 = 1000;
  std::vector<int> 商店物品;

  void on_create() override;
  void on_destroy() override {
    if (脚本.get() == this) 脚本.reset();
  }
  /// Back to the start-of-run prices, capacity and no offers; the tier groups are
  /// emptied in place and filled again from the catalogue, and the item pools are
  /// built on them.
  void 初始化();
  /// How many times 初始化 ran (runs started since the program began).
  int 初始化次数 = 0;
};
