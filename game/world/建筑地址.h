// Where a block's building comes from: a building-set template and the index
// of the building among that template's children.
#pragma once
#include <string>

struct 建筑地址 {
  /// "地图建筑/" + block kind + "/" + building kind + "/" + set name.
  std::string 地址;
  int 子物体编号 = 0;
};
