// The item crate a drop leaves in the world ("物体/道具箱"). For now it only
// carries the item it stands for; growing in, flying to the player and being
// taken come with the crate's behaviour.
#pragma once
#include "engine/core/component.h"
#include "game/core/配件类.h"

class 道具箱 : public eng::Comp<道具箱> {
 public:
  int ID = 1;
  /// The item's level: ID mod 10, or 10 when that is 0.
  int 等级 = 1;
  ::道具种类 道具种类 = ::道具种类::被动道具;

  void 设置ID(int 物品ID, ::道具种类 种类);
};
