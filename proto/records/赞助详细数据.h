// A sponsorship entry as the sponsor list carries it; no members of its own.
#pragma once
#include "proto/records/赞助基础数据.h"

namespace Protocol::Dto {

struct 赞助详细数据 : 赞助基础数据 {};

}  // namespace Protocol::Dto
