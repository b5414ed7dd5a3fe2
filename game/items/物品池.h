// The named item pools that drops, chests and lottery machines draw from.
// Most pools are the shop's rarity-tier lists themselves, so a tier that
// changes later (the currency item taken out after the start) changes the
// pools that share it; the chest and chip pools are copies taken when the
// pools are built and keep what the tiers held then.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/core/物品池类型.h"

class 物品池 {
 public:
  /// One list of item IDs; shared between a tier and the pools built on it.
  using 物品组 = std::shared_ptr<std::vector<int>>;

  /// Every pool kind has an entry once the pools are built; empty before.
  static inline eng::OrderedMap<物品池类型, 物品组> 池;

  /// Rebuilds the table from the tier item groups, lowest tier first. A tier
  /// the list does not have contributes nothing (one warning per build).
  static void 构建(const std::vector<物品组>& 等级物品组);
  /// The pool's items; empty when the pool does not exist or is empty.
  static const std::vector<int>& 内容(物品池类型 类型);
  /// One item drawn uniformly from the pool with the game's random; none when it is empty.
  static std::optional<int> 抽取(物品池类型 类型);
};
