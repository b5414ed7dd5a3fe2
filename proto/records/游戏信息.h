// Game information: the client's running version, or the server's latest one.
#pragma once
#include "proto/records/DtoTypes.h"

namespace Protocol::Dto {

struct 游戏信息 {
  String 游戏版本;
};

}  // namespace Protocol::Dto
