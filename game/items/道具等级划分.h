// A rarity tier of the items, by price: the shop draws its offers tier by
// tier, and the shop, the crates and the merge menu colour an item by the
// tier its price falls in. The tiers are configured with the shop's scene,
// lowest first, as half-open price ranges.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {
class UiImage;
class UiText;
}  // namespace eng

class 道具等级划分 {
 public:
  std::string 等级名称;
  eng::Color 颜色;
  /// Lowest price of the tier, inclusive.
  int 最低价格 = 0;
  /// Highest price of the tier, exclusive.
  int 最高价格 = 0;
  /// Chance that a shop offer is drawn from this tier.
  float 当前刷新概率 = 0;
  /// IDs of the catalogue items priced in this tier. A copy of the tier shares
  /// the same list, and so do the item pools built from it.
  std::shared_ptr<std::vector<int>> 物品组 = std::make_shared<std::vector<int>>();
  /// The shop's colour swatch and probability text for the tier.
  eng::Ref<eng::UiImage> 等级显示;
  eng::Ref<eng::UiText> 概率显示;

  bool 包含价格(int 价格) const { return 最低价格 <= 价格 && 价格 < 最高价格; }

  /// Index of the first tier whose range holds the price; the number of tiers
  /// when none does (the caller then leaves the item uncoloured and unsorted).
  static int 等级(const std::vector<道具等级划分>& 等级组, int 价格);
};
