// Building sets. Each set object of the loading scene carries this
// component: when the game data is loaded it registers its buildings (its
// children, by block offset) under its block kind, building kind and name.
// When a region of special blocks forms, one fitting set is drawn for it and
// its buildings are assigned to blocks around the region's peak; when one of
// those blocks is created, its building is placed there.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "game/world/区块坐标.h"
#include "game/world/区块建筑数据.h"
#include "game/world/区块类型.h"
#include "game/world/建筑地址.h"
#include "game/world/建筑数据.h"
#include "game/world/建筑类型.h"

class 区块建筑生成 : public eng::Comp<区块建筑生成> {
 public:
  /// Every registered building set; filled once when the game data is loaded.
  static inline 区块建筑数据 区块建筑数据列表;
  /// The building assigned to each block, by building kind. Emptied when a map starts.
  static inline std::unordered_map<区块坐标, eng::OrderedMap<建筑类型, 建筑地址>> 已知区块建筑;

  /// The block kind of the regions this set is for.
  区块类型 所属区块类型 = 区块类型::普通区块;
  建筑类型 所属建筑类型 = 建筑类型::普通建筑;
  /// The set's conditions; its buildings are filled in on registration.
  建筑数据 建筑;

  /// Registers this set object's buildings: every child with a building marker, by the
  /// block offset of its local position, under this object's name.
  virtual void 存_区块建筑数据();

  /// Assigns buildings to the blocks of a newly formed region around its peak block.
  static void 计算区块建筑(区块坐标 波峰, const std::vector<区块坐标>& 区块, 区块类型 类型);
  /// Draws a fitting set for a region; empty when none fits.
  static std::string 随机建筑(区块类型 块类型, 建筑类型 楼类型, 区块坐标 波峰, const std::vector<区块坐标>& 区块);
  /// Assigns the buildings of a set to blocks: in-region blocks keep a first assignment,
  /// required buildings also go to (and take over) blocks outside the region.
  static void 载入已知区块建筑(区块类型 块类型, 建筑类型 楼类型, const std::string& 名称, 区块坐标 波峰,
                               const std::vector<区块坐标>& 区块);
  /// Places the buildings assigned to the block containing the point, at the point.
  static void 建筑生成(eng::Vec3 point);
  /// The template path of a set: "地图建筑/" + block kind + "/" + building kind + "/" + name.
  static std::string 建筑模板路径(区块类型 块类型, 建筑类型 楼类型, const std::string& 名称);
};
