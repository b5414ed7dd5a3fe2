#include "game/items/商店系统.h"

#include "game/core/字典.h"
#include "game/items/物品池.h"

void 商店系统::on_create() {
  if (脚本) return;
  脚本 = eng::Ref<商店系统>(this);
  道具等级划分 = 等级划分;
}

void 商店系统::初始化() {
  当前商店容量 = 3;
  当前提升容量_花费 = 1000;
  当前刷新_花费 = 1000;
  当前升级_花费 = 1000;
  商店物品.clear();
  // Emptied in place: the pools and the tier copies share these lists, and a run
  // must not find the previous run's items in them a second time.
  for (::道具等级划分& t : 道具等级划分) t.物品组->clear();
  for (const auto& [id, 行] : 字典::道具) {
    const int k = ::道具等级划分::等级(道具等级划分, 行.所需材料数);
    if (k < static_cast<int>(道具等级划分.size())) 道具等级划分[static_cast<size_t>(k)].物品组->push_back(id);
  }
  等级划分 = 道具等级划分;
  std::vector<物品池::物品组> 组;
  for (const ::道具等级划分& t : 道具等级划分) 组.push_back(t.物品组);
  物品池::构建(组);
  ++初始化次数;
}
