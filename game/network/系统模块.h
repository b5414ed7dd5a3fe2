// The handler of the system area (OpCode 5): server notices, as a dialog
// (10001) or in the system message panel for the given seconds (10002).
#pragma once
#include <optional>

#include "game/network/HandlerBase.h"

namespace 客户端 {

class 系统模块 : public HandlerBase {
 public:
  /// Sub-codes of the system area.
  static constexpr int 对话框通知 = 10001, 消息通知 = 10002, 动态数据 = 10003;

  void 接收信息(int SubCode, const std::optional<Protocol::Payload>& value);
  void OnReceive(int subCode, const std::optional<Protocol::Payload>& value) override { 接收信息(subCode, value); }
};

}  // namespace 客户端
