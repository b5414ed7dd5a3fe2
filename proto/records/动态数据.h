// The periodic activity message: the client's local time when sent.
#pragma once
#include "proto/records/DateTime.h"
#include "proto/records/DtoTypes.h"

namespace Protocol::Dto {

struct 动态数据 {
  DateTime time;
};

}  // namespace Protocol::Dto
