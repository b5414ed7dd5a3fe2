// The base of the handlers of one message area (OpCode): each takes the
// messages of its area by sub-code.
#pragma once
#include <any>
#include <optional>

#include "proto/codec/Payload.h"

namespace 客户端 {

class HandlerBase {
 public:
  virtual ~HandlerBase() = default;
  /// One received message of this handler's area.
  virtual void OnReceive(int subCode, const std::optional<Protocol::Payload>& value) = 0;
  /// The hook of later message areas; does nothing.
  void Dispatch(int areaCode, int eventCode, const std::any& message) {
    (void)areaCode;
    (void)eventCode;
    (void)message;
  }
};

}  // namespace 客户端
