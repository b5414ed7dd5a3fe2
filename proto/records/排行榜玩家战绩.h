// A run's full record as submitted to and returned by the leaderboard.
#pragma once
#include "proto/records/排行榜数据_被动道具.h"
#include "proto/records/排行榜详细数据.h"

namespace Protocol::Dto {

struct 排行榜玩家战绩 {
  Ref<排行榜详细数据> 数据;
  /// Item ids of the weapons in the main weapon slots.
  Int32Array 武器列表;
  /// Item ids of the weapons in the wingman weapon slots.
  Int32Array 僚机武器列表;
  Array<排行榜数据_被动道具> 被动道具;
};

}  // namespace Protocol::Dto
