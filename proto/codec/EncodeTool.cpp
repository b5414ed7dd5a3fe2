/*
 * Two layers are built and taken apart here: a length prefix that cuts the byte stream into
 * bodies, and inside a body two codes followed by an optional payload. Sending applies EncodeMsg,
 * then EncodePacket; receiving applies DecodePacket, then DecodeMsg. No state is kept between
 * calls, so a partial packet stays in the caller's cache.
 */
#include "proto/codec/EncodeTool.h"

#include <string>

#include "proto/codec/NrbfReader.h"
#include "proto/codec/NrbfWriter.h"

namespace 客户端 {
namespace {

void put_i32(Bytes& out, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int s = 0; s < 32; s += 8) out.push_back(static_cast<uint8_t>(u >> s));
}

// Needs at least 4 bytes, which its callers check first; 01 02 00 00 gives 1 + 2 * 256 = 513.
int32_t get_i32(std::span<const uint8_t> in) {
  uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= uint32_t{in[k]} << (8 * k);
  return static_cast<int32_t>(v);
}

}  // namespace

Bytes EncodeTool::EncodePacket(std::span<const uint8_t> body) {
  Bytes out;
  out.reserve(4 + body.size());
  put_i32(out, static_cast<int32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Protocol::Result<std::optional<Bytes>> EncodeTool::DecodePacket(Bytes& dataCache, int32_t max_body) {
  using R = Protocol::Result<std::optional<Bytes>>;
  if (dataCache.size() < 4) return R::ok(std::nullopt);
  const int32_t length = get_i32(dataCache);
  // Must come before the cast to size_t, which would turn -1 into a huge size.
  if (length < 0) return R::fail("negative packet length " + std::to_string(length));
  if (length > max_body) return R::fail("packet length " + std::to_string(length) + " above the limit");
  // 4 + length cannot overflow: length is at most max_body, far below the size type's range.
  const std::size_t end = 4 + static_cast<std::size_t>(length);
  // A length of 10 puts the end at 14: with 13 bytes cached nothing is removed, and the next call
  // reads the prefix again.
  if (dataCache.size() < end) return R::ok(std::nullopt);
  Bytes body(dataCache.begin() + 4, dataCache.begin() + static_cast<std::ptrdiff_t>(end));
  // Bytes past the end belong to the next packet and move to the front.
  dataCache.erase(dataCache.begin(), dataCache.begin() + static_cast<std::ptrdiff_t>(end));
  return R::ok(std::move(body));
}

Bytes EncodeTool::EncodeMsg(const SocketMsg& msg) {
  const Bytes payload = msg.Value ? EncodeObj(*msg.Value) : Bytes{};
  Bytes out;
  out.reserve(8 + payload.size());
  put_i32(out, msg.OpCode);
  put_i32(out, msg.SubCode);
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

Protocol::Result<SocketMsg> EncodeTool::DecodeMsg(std::span<const uint8_t> body, std::size_t max_body) {
  using R = Protocol::Result<SocketMsg>;
  if (body.size() < 8) return R::fail("message body shorter than 8 bytes");
  SocketMsg msg(get_i32(body), get_i32(body.subspan(4)));
  // Exactly 8 bytes is what EncodeMsg writes without a Value, so there is no payload to decode.
  if (body.size() > 8) {
    auto value = DecodeObj(body.subspan(8), max_body);
    if (!value) return R::fail(std::move(value.error));
    msg.Value = std::move(*value.value);
  }
  return R::ok(std::move(msg));
}

Bytes EncodeTool::EncodeObj(const Protocol::Payload& value) { return Protocol::Nrbf::write(value); }

Protocol::Result<Protocol::Payload> EncodeTool::DecodeObj(std::span<const uint8_t> bytes, std::size_t max_body) {
  return Protocol::Nrbf::read(bytes, max_body);
}

}  // namespace 客户端
