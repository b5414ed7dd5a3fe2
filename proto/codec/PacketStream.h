// The receiving side of the connection: received bytes go in as they arrive, in
// pieces of any size, and complete messages come out in order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "proto/codec/EncodeTool.h"

namespace 客户端 {

class PacketStream {
 public:
  explicit PacketStream(int32_t max_body = EncodeTool::MaxBodyLength) : max_body_(max_body) {}

  struct Received {
    /// Messages completed by the bytes, oldest first; also those before a bad packet.
    std::vector<SocketMsg> messages;
    /// Why the stream broke; empty while it is sound.
    std::string error;
    bool ok() const { return error.empty(); }
  };

  /// Appends the bytes and returns every message they complete. The first bad packet
  /// or payload breaks the stream for good: the connection must be dropped, and
  /// every later call reports the same error.
  Received Feed(std::span<const uint8_t> bytes);

  /// Received bytes not yet part of a complete packet.
  std::size_t Pending() const { return cache_.size() - start_; }
  bool Broken() const { return !error_.empty(); }

 private:
  int32_t max_body_;
  Bytes cache_;
  /// Start of the unconsumed bytes in cache_, so a burst of packets is not copied once per packet.
  std::size_t start_ = 0;
  std::string error_;
};

}  // namespace 客户端
