// One sponsorship entry.
#pragma once
#include "proto/records/DtoTypes.h"

namespace Protocol::Dto {

struct 赞助基础数据 {
  /// The sponsor list carries the detailed kind.
  virtual ~赞助基础数据() = default;

  int32_t id = 0;
  String 名称;
  int32_t 数值 = 0;
  String 留言;
};

}  // namespace Protocol::Dto
