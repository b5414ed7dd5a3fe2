// Every building set of the game, by the block kind of the regions it is
// for, then by building kind, then by set name (in registration order, the
// order a region's candidates are drawn from).
#pragma once
#include <map>
#include <string>

#include "engine/core/ordered_map.h"
#include "game/world/区块类型.h"
#include "game/world/建筑数据.h"
#include "game/world/建筑类型.h"

struct 区块建筑数据 {
  using 名称表 = eng::OrderedMap<std::string, 建筑数据>;
  std::map<区块类型, std::map<建筑类型, 名称表>> 数据;

  /// An empty name table for every pair of block kind and building kind.
  区块建筑数据();
  /// The sets for a pair of kinds; none for a pair outside the lists.
  const 名称表* 集合(区块类型 区块, 建筑类型 建筑) const;
  /// Empties every name table, keeping one per pair of kinds.
  void 清空();
};
