// One message of the server connection: operation area, operation, optional payload.
#pragma once
#include <cstdint>
#include <optional>
#include <utility>

#include "proto/codec/Payload.h"

namespace 客户端 {

struct SocketMsg {
  int32_t OpCode = 0;
  int32_t SubCode = 0;
  /// None: the message carries no payload at all.
  std::optional<Protocol::Payload> Value;

  SocketMsg() = default;
  SocketMsg(int32_t opCode, int32_t subCode, std::optional<Protocol::Payload> value = std::nullopt)
      : OpCode(opCode), SubCode(subCode), Value(std::move(value)) {}

  void Change(int32_t opCode, int32_t subCode, std::optional<Protocol::Payload> value) {
    OpCode = opCode;
    SubCode = subCode;
    Value = std::move(value);
  }
};

}  // namespace 客户端
