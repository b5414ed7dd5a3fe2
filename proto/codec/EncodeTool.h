// The bytes of the server connection: packets (a little-endian int32 body length,
// then the body), message bodies (OpCode, SubCode, optional payload) and payloads.
// Pure functions; the connection feeds received bytes through a PacketStream.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "proto/codec/Payload.h"
#include "proto/codec/SocketMsg.h"

namespace 客户端 {

using Bytes = std::vector<uint8_t>;

class EncodeTool {
 public:
  /// Largest body the game accepts; a longer announced length breaks the connection.
  static constexpr int32_t MaxBodyLength = 1 << 20;
  /// Largest body the server accepts from a client.
  static constexpr int32_t MaxServerBodyLength = 64 << 10;

  /// The packet for one body: its length, then the body.
  static Bytes EncodePacket(std::span<const uint8_t> body);
  /// Takes the next complete body off the front of the cache; none while it is
  /// incomplete (the cache is left as it is). A negative length or one above
  /// `max_body` is an error, and the cache must then be dropped with the connection.
  static Protocol::Result<std::optional<Bytes>> DecodePacket(Bytes& dataCache, int32_t max_body = MaxBodyLength);

  /// OpCode and SubCode, then the payload when there is one (it runs to the end).
  static Bytes EncodeMsg(const SocketMsg& msg);
  /// The message in one body; bodies under 8 bytes and bad payloads are errors.
  /// `max_body` is the largest body this side accepts (0: none known); it bounds what
  /// the payload may expand to.
  static Protocol::Result<SocketMsg> DecodeMsg(std::span<const uint8_t> body, std::size_t max_body = 0);

  /// The payload stream of one record or array (MS-NRBF, as a standard writer makes it).
  static Bytes EncodeObj(const Protocol::Payload& value);
  /// The record or array in a payload stream; anything else is an error.
  static Protocol::Result<Protocol::Payload> DecodeObj(std::span<const uint8_t> bytes, std::size_t max_body = 0);
};

}  // namespace 客户端
