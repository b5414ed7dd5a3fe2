#include "game/items/被动道具.h"

#include "engine/core/engine.h"
#include "game/core/字典.h"
#include "game/core/消息.h"

void 被动道具::messages(eng::MessageTable& t) { t.on<&被动道具::创建道具>(消息::创建道具); }

void 被动道具::创建道具(int ID_) {
  ID = ID_;
  eng::Engine* e = eng::Engine::current();
  道具基础::创建道具(e ? e->find(道具栏路径) : nullptr);
}

void 被动道具::刷新描述() {
  const 配件类* row = 字典::道具.find(ID);
  描述.clear();
  // The catalogue's placeholder text "123" says nothing about the item.
  if (row && !row->描述.empty() && row->描述 != "123") 描述 += "  " + row->描述 + " \n";
  描述 += "  持有 <color=#FF0000>" + std::to_string(道具数量) + "</color> 个 \n";
  if (row) 描述 += "  价值 <color=#FFD659>" + std::to_string(row->所需材料数) + "</color> 材料 \n";
}
