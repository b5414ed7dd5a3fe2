#include "game/items/道具箱.h"

void 道具箱::设置ID(int 物品ID, ::道具种类 种类) {
  ID = 物品ID;
  道具种类 = 种类;
  等级 = 物品ID % 10 == 0 ? 10 : 物品ID % 10;
}
