// A free-movement block: an area the player may roam without counting as off
// the map. Its trigger's enter and exit events (wired on the template) call
// 进入区块 and 离开区块; leaving the block the player is in raises the
// boundary's off-map flag, and entering any block clears it.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

class 地图区块_自由移动块 : public eng::Comp<地图区块_自由移动块> {
 public:
  /// The free-movement block the player is in.
  static inline eng::Ref<地图区块_自由移动块> 所在区块;

  static void messages(eng::MessageTable& t);
  /// Makes sure the block has a kinematic body and a trigger volume.
  void on_first_run() override;
  void on_destroy() override;

  void 进入区块();
  void 离开区块();
};
