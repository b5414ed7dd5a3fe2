// The vehicle's slot bar: a short row of turret and chip entries the player
// fills by clicking crates (the bar below the screen shows it). Three equal
// entries merge into the next level as the third arrives, following the
// catalogue's merge rules; a full bar refuses an item, and the crate stays
// where it lies.
#pragma once
#include <vector>

#include "game/core/炮台属性类.h"

class 玩家属性 {
 public:
  /// Slots the bar starts with; the bar resizes the row to its own slots when it starts.
  static constexpr int 初始格子数 = 4;
  /// The row, one entry per slot; ID 0 is an empty slot.
  static inline std::vector<炮台属性类> 道具组 = std::vector<炮台属性类>(初始格子数);

  /// Offers an item to the row: merges when the row already holds one copy
  /// fewer than the item's merge rule asks (the result goes in again and may
  /// merge on), else takes the first empty slot. False when the row is full.
  static bool 获得道具(炮台属性类 item);
  /// Would 获得道具 take the item? (A first empty slot, or enough copies for a merge.)
  static bool 可以获得(int ID);
  /// Program-start values: an empty row of 初始格子数 slots.
  static void 重置为初始值();
};
