// Player feedback sent from the feedback form.
#pragma once
#include "proto/records/DtoTypes.h"

namespace Protocol::Dto {

struct 反馈数据 {
  /// Index chosen in the form's kind list.
  int32_t 类型 = 0;
  String 内容;
  String 名称;
  String 游戏版本;
};

}  // namespace Protocol::Dto
