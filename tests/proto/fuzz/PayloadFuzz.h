// One fuzz input through everything that reads bytes from the server: the packet
// cutter, the message decoder and the payload reader. Shared by the libFuzzer target
// and the replay test, so a crash found by one is replayed by the other.
#pragma once
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "proto/codec/EncodeTool.h"
#include "proto/codec/PacketStream.h"

namespace payload_fuzz {

using 客户端::Bytes;
using 客户端::EncodeTool;

/// What went wrong with an input the codec accepted; empty when all holds.
/// Rejections are fine; crashes, hangs and broken round trips are not.
inline std::string run_one(std::span<const uint8_t> in) {
  // 1. The bytes as a payload. What is accepted must write back to a payload that
  //    reads as the same thing and writes the same bytes again.
  if (const auto decoded = EncodeTool::DecodeObj(in)) {
    const Bytes once = EncodeTool::EncodeObj(*decoded.value);
    const auto again = EncodeTool::DecodeObj(once);
    if (!again) return "an accepted payload written back is rejected: " + again.error;
    if (EncodeTool::EncodeObj(*again.value) != once) return "an accepted payload does not write back stably";
  }

  // 2. The bytes as the payload of one message in one packet, fed in two pieces.
  Bytes body = EncodeTool::EncodeMsg(客户端::SocketMsg(2, 1009));
  body.insert(body.end(), in.begin(), in.end());
  const Bytes packet = EncodeTool::EncodePacket(body);
  if (body.size() <= static_cast<std::size_t>(EncodeTool::MaxBodyLength)) {
    客户端::PacketStream stream;
    const std::size_t cut = in.empty() ? 0 : in[0] % packet.size();
    auto first = stream.Feed(std::span(packet).first(cut));
    if (!first.ok() || !first.messages.empty()) return "a partial packet yields a message or an error";
    auto rest = stream.Feed(std::span(packet).subspan(cut));
    const bool payload_ok =
        in.empty() || EncodeTool::DecodeObj(in, EncodeTool::MaxBodyLength).value.has_value();
    if (rest.ok() != payload_ok) return "the packet stream and the payload reader disagree";
    if (rest.ok() && rest.messages.size() != 1) return "one packet yields other than one message";
  }

  // 3. The bytes as the raw stream from the server, in pieces whose sizes the bytes
  //    themselves choose. Whatever comes out, the stream must stay consistent.
  {
    客户端::PacketStream stream(EncodeTool::MaxServerBodyLength);
    std::size_t at = 0, step = 1;
    while (at < in.size()) {
      const std::size_t n = std::min(in.size() - at, step);
      const auto got = stream.Feed(in.subspan(at, n));
      at += n;
      if (!got.ok()) {
        if (!stream.Broken() || stream.Feed(in.first(0)).error != got.error) return "a broken stream does not stay broken";
        break;
      }
      step = 1 + in[at - 1] % 64;
    }
  }
  return {};
}

}  // namespace payload_fuzz
