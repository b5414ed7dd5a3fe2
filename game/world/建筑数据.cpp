/*
 * Tests a region against a set's least distance and size range, limits included.
 */
#include "game/world/建筑数据.h"

bool 建筑数据::是否满足条件(float 距离, int 区块数量) const {
  return 距离 >= static_cast<float>(生成条件_距离_区块大小单位) && 区块数量区间.x <= 区块数量 &&
         区块数量 <= 区块数量区间.y;
}
