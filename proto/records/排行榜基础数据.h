// One leaderboard entry as a page lists it.
#pragma once
#include "proto/records/DtoTypes.h"

namespace Protocol::Dto {

struct 排行榜基础数据 {
  /// A page may carry detailed entries in place of plain ones.
  virtual ~排行榜基础数据() = default;

  /// The entry's id on the server, used to ask for its full record.
  int32_t id = 0;
  String name;
  int32_t 分数 = 0;
  /// Play time of the run in whole seconds.
  int32_t 游戏时间 = 0;
  int32_t 载具id = 0;
  /// Name of the submitting client's release platform.
  String 平台;
  int32_t 游戏模式 = 0;
};

}  // namespace Protocol::Dto
