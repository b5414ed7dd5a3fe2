#include "game/items/被动道具.h"

#include "engine/core/engine.h"
#include "game/core/字典.h"
#include "game/core/消息.h"
#include "game/player/属性加成.h"
#include "game/player/玩家状态.h"

void 被动道具::messages(eng::MessageTable& t) { t.on<&被动道具::创建道具>(消息::创建道具); }

void 被动道具::on_enable() {
  // The bar is hidden and shown again around the menus; the effect starts only once.
  if (已启动_) return;
  已启动_ = true;
  启动效果();
}

void 被动道具::on_destroy() {
  // A run reset destroys the item objects directly, without 销毁.
  已结束_ = true;
  退订全部();
}

void 被动道具::创建道具(int ID_) {
  ID = ID_;
  eng::Engine* e = eng::Engine::current();
  道具基础::创建道具(e ? e->find(道具栏路径) : nullptr);
  刷新描述();
}

void 被动道具::刷新道具数量() {
  道具基础::刷新道具数量();
  if (!已结束_) 刷新描述();
}

void 被动道具::销毁() {
  已结束_ = true;
  退订全部();
  道具基础::销毁();
}

void 被动道具::开始加成() {
  属性加成::开始贡献(*this, [this](属性加成类& 加成) {
    if (!已结束_) 提升玩家属性(加成);
  });
}

void 被动道具::消耗道具() {
  if (已结束_) return;  // already given up: a second use in the same frame takes nothing
  玩家状态::道具数量变化(ID, -1);
}

void 被动道具::退订全部() {
  auto 列表 = std::move(退订_);
  退订_.clear();
  for (auto& f : 列表) f();
}

void 被动道具::刷新描述() {
  const 配件类* row = 字典::道具.find(ID);
  描述.clear();
  // The catalogue's placeholder text "123" says nothing about the item.
  if (row && !row->描述.empty() && row->描述 != "123") 描述 += "  " + row->描述 + " \n";
  描述 += "  持有 <color=#FF0000>" + std::to_string(道具数量) + "</color> 个 \n";
  if (row) 描述 += "  价值 <color=#FFD659>" + std::to_string(row->所需材料数) + "</color> 材料 \n";
}
