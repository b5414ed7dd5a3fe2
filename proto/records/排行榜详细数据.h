// A leaderboard entry with the details of the run; also the page and record requests.
#pragma once
#include "proto/records/排行榜基础数据.h"

namespace Protocol::Dto {

struct 排行榜详细数据 : 排行榜基础数据 {
  int32_t 困难等级 = 0;
  /// Percent toward the next difficulty level, truncated.
  int32_t 困难进度 = 0;
  int32_t 金钱 = 0;
  String 游戏版本;
};

}  // namespace Protocol::Dto
