// One building of a building set: which child of the set object it is, and
// whether it is placed even where its block falls outside the region.
#pragma once

enum class 单个建筑生成类型 : int {
  /// Placed only on a block of the region.
  非必要的 = 0,
  /// Placed even on a block outside the region, over what was assigned there.
  必要的 = 1,
};

struct 单个建筑属性 {
  /// Index of the building among the children of its set object (set on registration).
  int 所属父物体的子物体编号 = 0;
  单个建筑生成类型 生成类型 = 单个建筑生成类型::非必要的;

  friend bool operator==(const 单个建筑属性&, const 单个建筑属性&) = default;
};
