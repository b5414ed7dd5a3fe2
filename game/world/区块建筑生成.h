// Building generator of a map block template. The loading step at start-up
// asks every generator to store its block building data once. When a region
// of special blocks forms, its blocks are assigned buildings; when one of
// those blocks is created, its buildings are placed.
#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "game/world/区块坐标.h"
#include "game/world/区块类型.h"
#include "game/world/建筑地址.h"
#include "game/world/建筑类型.h"

class 区块建筑生成 : public eng::Comp<区块建筑生成> {
 public:
  /// The building assigned to each block, by building kind. Emptied when a map starts.
  static inline std::unordered_map<区块坐标, eng::OrderedMap<建筑类型, 建筑地址>> 已知区块建筑;

  /// Stores this generator's building data for the blocks created later.
  virtual void 存_区块建筑数据();

  /// Assigns buildings to the blocks of a newly formed region around its peak block.
  /// Nothing is assigned until building sets are registered.
  static void 计算区块建筑(区块坐标 波峰, const std::vector<区块坐标>& 区块, 区块类型 类型);
  /// Places the buildings assigned to the block containing the point, at the point.
  static void 建筑生成(eng::Vec3 point);
};
