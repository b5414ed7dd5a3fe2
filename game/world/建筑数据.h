// A building set: its buildings by block offset from the set's origin (laid
// on the region's peak block), and when a region may take it.
#pragma once
#include <map>

#include "game/world/区块坐标.h"
#include "game/world/单个建筑属性.h"

struct 整数区间 {
  int x = 0;
  int y = 0;
  friend bool operator==(const 整数区间&, const 整数区间&) = default;
};

struct 建筑数据 {
  /// The buildings by block offset, walked in offset order.
  std::map<区块坐标, 单个建筑属性> 建筑群;
  /// Least distance of the region's peak block from the world origin, in world units.
  int 生成条件_距离_区块大小单位 = 0;
  /// Allowed number of blocks in the region, both ends included.
  整数区间 区块数量区间{0, 9999};

  /// Whether a region whose peak lies 距离 from the origin and that has 区块数量 blocks
  /// may take this set.
  bool 是否满足条件(float 距离, int 区块数量) const;
};
