/*
 * Cuts the received bytes into packets, each a four-byte little-endian body length followed by the
 * body, and hands each body to EncodeTool::DecodeMsg. start_ steps over decoded packets, and one
 * erase after the loop leaves just the unfinished tail.
 */
#include "proto/codec/PacketStream.h"

namespace 客户端 {

PacketStream::Received PacketStream::Feed(std::span<const uint8_t> bytes) {
  Received out;
  if (Broken()) {
    out.error = error_;
    return out;
  }
  cache_.insert(cache_.end(), bytes.begin(), bytes.end());
  while (Pending() >= 4) {
    const std::span<const uint8_t> rest(cache_.data() + start_, Pending());
    const uint32_t raw = uint32_t{rest[0]} | uint32_t{rest[1]} << 8 | uint32_t{rest[2]} << 16 | uint32_t{rest[3]} << 24;
    const auto length = static_cast<int32_t>(raw);
    if (length < 0) error_ = "negative packet length " + std::to_string(length);
    else if (length > max_body_) error_ = "packet length " + std::to_string(length) + " above the limit";
    if (Broken()) break;
    // Checked against the limit first, so 4 + length stays small.
    const std::size_t end = 4 + static_cast<std::size_t>(length);
    // Bytes 05 00 00 00 give length 5 and end 9; with 8 pending, nothing is consumed and the
    // header is read again on the next call.
    if (rest.size() < end) break;
    auto msg = EncodeTool::DecodeMsg(rest.subspan(4, end - 4), static_cast<std::size_t>(max_body_));
    if (!msg) {
      error_ = std::move(msg.error);
      break;
    }
    out.messages.push_back(std::move(*msg.value));
    start_ += end;
  }
  if (Broken()) {
    cache_.clear();
    start_ = 0;
    out.error = error_;
    return out;
  }
  cache_.erase(cache_.begin(), cache_.begin() + static_cast<std::ptrdiff_t>(start_));
  start_ = 0;
  return out;
}

}  // namespace 客户端
