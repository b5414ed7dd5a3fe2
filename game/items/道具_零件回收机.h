// The parts recycler: a structure the player deploys that turns scrap into
// item crates. Every 获得道具频率 seconds, the first one period after it is
// set down, it rolls the drop table 物品掉落 on its own object.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/items/物品掉落.h"

class 道具_零件回收机 : public eng::Comp<道具_零件回收机> {
 public:
  /// Seconds between drops.
  float 获得道具频率 = 20;
  eng::Ref<物品掉落> 掉落;

  道具_零件回收机() = default;
  道具_零件回收机(const 道具_零件回收机& o) : eng::Comp<道具_零件回收机>(o), 获得道具频率(o.获得道具频率) {}

  void on_first_run() override;
  /// One roll of the table.
  void 回收();
};
