/*
 * Holds the set tables: operator[] in 清空 creates each pair's table, so 集合 can look up without
 * inserting.
 */
#include "game/world/区块建筑数据.h"

区块建筑数据::区块建筑数据() { 清空(); }

const 区块建筑数据::名称表* 区块建筑数据::集合(区块类型 区块, 建筑类型 建筑) const {
  auto a = 数据.find(区块);
  if (a == 数据.end()) return nullptr;
  auto b = a->second.find(建筑);
  return b == a->second.end() ? nullptr : &b->second;
}

void 区块建筑数据::清空() {
  数据.clear();
  for (区块类型 t : 全部区块类型)
    for (建筑类型 k : 全部建筑类型) 数据[t][k];
}
