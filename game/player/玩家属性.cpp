#include "game/player/玩家属性.h"

#include "game/core/字典.h"

namespace {
// The merge rule's copy count for ID, or 0 when the ID has none.
int 合成所需(int ID) {
  const 配件升级类* row = 字典::配件升级.find(ID);
  return row ? row->数量 : 0;
}
}  // namespace

bool 玩家属性::获得道具(炮台属性类 item) {
  std::vector<size_t> same;
  const int need = 合成所需(item.ID);
  for (size_t i = 0; i < 道具组.size(); ++i) {
    if (道具组[i].ID != item.ID) continue;
    same.push_back(i);
    if (need > 0 && static_cast<int>(same.size()) >= need - 1) {
      for (size_t k : same) 道具组[k] = 炮台属性类{};
      // The merged entry keeps the level the item came with.
      return 获得道具(炮台属性类{字典::配件升级.find(item.ID)->合成ID, item.等级});
    }
  }
  for (炮台属性类& slot : 道具组) {
    if (slot.空()) {
      slot = item;
      return true;
    }
  }
  return false;
}

bool 玩家属性::可以获得(int ID) {
  const int need = 合成所需(ID);
  int same = 0;
  for (const 炮台属性类& slot : 道具组) {
    if (slot.空()) return true;
    if (slot.ID == ID && need > 0 && ++same >= need - 1) return true;
  }
  return false;
}

void 玩家属性::重置为初始值() { 道具组.assign(初始格子数, 炮台属性类{}); }
