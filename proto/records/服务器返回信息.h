// A notice from the server, shown as a dialog or in the message panel.
#pragma once
#include "proto/records/DtoTypes.h"

namespace Protocol::Dto {

struct 服务器返回信息 {
  /// For a message-panel notice, the seconds it stays.
  int32_t 响应代码 = 0;
  String 标题;
  String 信息;
};

}  // namespace Protocol::Dto
