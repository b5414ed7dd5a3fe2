// A passive item held at the end of a run, with its count.
#pragma once
#include "proto/records/DtoTypes.h"

namespace Protocol::Dto {

struct 排行榜数据_被动道具 {
  排行榜数据_被动道具() = default;
  排行榜数据_被动道具(int32_t id, int32_t 数量) : 道具id(id), 道具数量(数量) {}

  int32_t 道具id = 0;
  int32_t 道具数量 = 0;
};

}  // namespace Protocol::Dto
