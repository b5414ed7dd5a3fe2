// A passive item in the item bar: made from the item's template when the
// player first gains it ("创建道具" with the item ID from 玩家状态), it joins
// the bar "Canvas/UI/界面/道具显示/被动道具". Each passive item's own
// component derives from it and runs its effect while the object lives. Its
// own description is the catalogue's word on the item: what it is worth and
// how many are held.
#pragma once
#include "game/items/道具基础.h"

class 被动道具 : public eng::Comp<被动道具, 道具基础> {
 public:
  static void messages(eng::MessageTable& t);

  /// Becomes item ID and takes its place in the item bar.
  void 创建道具(int ID_);
  void 刷新描述() override;
};
