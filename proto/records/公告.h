// The server's announcement text.
#pragma once
#include "proto/records/DtoTypes.h"

namespace Protocol::Dto {

struct 公告 {
  String 内容;
};

}  // namespace Protocol::Dto
