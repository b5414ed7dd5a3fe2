/*
 * Finds a price's tier by scanning in order: with ranges 0–10 and 10–20, price 10 gives 1 and 20
 * gives 2.
 */
#include "game/items/道具等级划分.h"

int 道具等级划分::等级(const std::vector<道具等级划分>& 等级组, int 价格) {
  for (size_t i = 0; i < 等级组.size(); ++i)
    if (等级组[i].包含价格(价格)) return static_cast<int>(i);
  return static_cast<int>(等级组.size());
}
