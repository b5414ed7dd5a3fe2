// Packets and message bodies, and cutting a received byte stream into messages.
#include "proto/codec/EncodeTool.h"

#include <gtest/gtest.h>

#include "NrbfSamples.h"
#include "proto/codec/PacketStream.h"

namespace {

using namespace 客户端;
using nrbf_samples::B;

// Checks the wire format against packets built by hand, then feeds such packets to the stream
// cutter in awkward pieces. A packet is a little-endian int32 length, two int32 codes and an
// optional payload; the length covers the codes and payload but not itself, hence the 8 here.
// EncodeTool handles one body or packet at a time, while PacketStream keeps unfinished bytes
// between calls and returns the messages completed so far. Once a stream has met a bad packet, it
// refuses further input.
Bytes packet(int32_t op, int32_t sub, const Bytes& payload = {}) {
  return B{}.i32(8 + static_cast<int32_t>(payload.size())).i32(op).i32(sub).bytes(payload);
}

TEST(EncodeTool, MessageWithoutPayloadIsTwelveBytes) {
  // The first four bytes are the length 8, then the code 2, then F1 03, which is 0x03F1 = 1009
  // with the low byte first.
  const Bytes want{0x08, 0, 0, 0, 0x02, 0, 0, 0, 0xF1, 0x03, 0, 0};
  EXPECT_EQ(EncodeTool::EncodePacket(EncodeTool::EncodeMsg(SocketMsg(2, 1009))), want);
}

TEST(EncodeTool, PayloadRunsToTheEndOfTheBody) {
  // The payload carries no length of its own; the packet's length alone marks where it ends.
  const SocketMsg msg(2, 1001, Protocol::Dto::游戏信息{"1.0.3"});
  EXPECT_EQ(EncodeTool::EncodePacket(EncodeTool::EncodeMsg(msg)), packet(2, 1001, nrbf_samples::game_info()));
}

TEST(EncodeTool, DecodeMsg) {
  // DecodeMsg takes a body whose length prefix has already been removed.
  const auto plain = EncodeTool::DecodeMsg(B{}.i32(5).i32(10003));
  ASSERT_TRUE(plain) << plain.error;
  EXPECT_EQ(plain.value->OpCode, 5);
  EXPECT_EQ(plain.value->SubCode, 10003);
  EXPECT_FALSE(plain.value->Value);

  const auto with = EncodeTool::DecodeMsg(B{}.i32(2).i32(1003).bytes(nrbf_samples::game_info()));
  ASSERT_TRUE(with) << with.error;
  EXPECT_EQ(Protocol::payload_as<Protocol::Dto::游戏信息>(with.value->Value)->游戏版本, "1.0.3");

  // 4 + 3 = 7 bytes, one short of the two codes.
  EXPECT_FALSE(EncodeTool::DecodeMsg(B{}.i32(2).raw({1, 2, 3})));
  // The codes are complete, but an unreadable payload fails the whole message rather than giving
  // one without a value.
  EXPECT_FALSE(EncodeTool::DecodeMsg(B{}.i32(2).i32(1003).raw({0x00, 0x01})));
}

TEST(EncodeTool, DecodePacketTakesOneBodyAndLeavesTheRest) {
  Bytes cache = B{}.bytes(packet(2, 1009)).raw({0x08, 0x00, 0x00});
  // The result has two layers: the outer one reports a bad length, the inner one is empty while
  // the packet is incomplete. A body that is returned is also removed from the cache.
  auto first = EncodeTool::DecodePacket(cache);
  ASSERT_TRUE(first && *first.value);
  EXPECT_EQ(**first.value, Bytes(B{}.i32(2).i32(1009)));
  EXPECT_EQ(cache, (Bytes{0x08, 0x00, 0x00}));
  auto tail = EncodeTool::DecodePacket(cache);
  ASSERT_TRUE(tail);
  EXPECT_FALSE(*tail.value) << "a 3-byte tail waits for more";
  EXPECT_EQ(cache.size(), 3u);
}

TEST(EncodeTool, DecodePacketRejectsBadLengths) {
  // Only the four length bytes are present, so the refusal must come from the length itself and
  // not from waiting for a body. Adding the prefix's 4 to 0x7FFFFFFF would overflow an int32.
  for (int32_t length : {-1, EncodeTool::MaxBodyLength + 1, 0x7FFFFFFF}) {
    Bytes cache = B{}.i32(length);
    EXPECT_FALSE(EncodeTool::DecodePacket(cache)) << length;
  }
  Bytes server_side = B{}.i32(EncodeTool::MaxServerBodyLength + 1);
  EXPECT_FALSE(EncodeTool::DecodePacket(server_side, EncodeTool::MaxServerBodyLength));
}

std::vector<int32_t> subcodes(const PacketStream::Received& r) {
  std::vector<int32_t> out;
  for (const SocketMsg& m : r.messages) out.push_back(m.SubCode);
  return out;
}

TEST(PacketStream, TwoMessagesInOneReceiveArriveInOrder) {
  PacketStream s;
  const auto r = s.Feed(B{}.bytes(packet(2, 1003, nrbf_samples::game_info())).bytes(packet(2, 1009)));
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(subcodes(r), (std::vector<int32_t>{1003, 1009}));
  EXPECT_EQ(s.Pending(), 0u);
}

TEST(PacketStream, OneMessageSplitOverThreeReceivesArrivesOnceAfterTheThird) {
  const Bytes whole = packet(2, 1006, nrbf_samples::player_record());
  PacketStream s;
  // The first cut falls inside the length prefix and the second inside the body, so both kinds of
  // partial read have to be carried over.
  const std::size_t cuts[] = {3, 50, whole.size()};
  std::size_t from = 0;
  std::vector<std::size_t> counts;
  for (std::size_t to : cuts) {
    const auto r = s.Feed(std::span(whole).subspan(from, to - from));
    ASSERT_TRUE(r.ok()) << r.error;
    counts.push_back(r.messages.size());
    if (!r.messages.empty()) {
      const auto* rec = Protocol::payload_as<Protocol::Dto::排行榜玩家战绩>(r.messages[0].Value);
      ASSERT_NE(rec, nullptr);
      EXPECT_EQ(rec->数据->分数, 744);
    }
    from = to;
  }
  EXPECT_EQ(counts, (std::vector<std::size_t>{0, 0, 1}));
}

TEST(PacketStream, ByteByByteAndMergedAcrossBoundaries) {
  const Bytes stream = B{}.bytes(packet(5, 1)).bytes(packet(5, 2, nrbf_samples::bare_string())).bytes(packet(5, 3));
  PacketStream s;
  std::vector<int32_t> got;
  for (uint8_t b : stream) {
    // Every byte but the last of a packet leaves it incomplete, so a message may appear only on
    // its final byte, and only once.
    const auto r = s.Feed(std::span(&b, 1));
    ASSERT_TRUE(r.ok()) << r.error;
    for (int32_t c : subcodes(r)) got.push_back(c);
  }
  EXPECT_EQ(got, (std::vector<int32_t>{1, 2, 3}));
}

TEST(PacketStream, BadPacketsBreakTheStreamButKeepEarlierMessages) {
  struct Case {
    const char* what;
    Bytes bad;
  };
  const Case cases[] = {
      {"negative length", B{}.i32(-8).i32(2).i32(1)},
      {"length above the limit, refused before it is buffered", B{}.i32(EncodeTool::MaxBodyLength + 1)},
      {"body under 8 bytes", B{}.i32(4).i32(2)},
      {"class outside the protocol",
       packet(2, 1004, B{}.header().library().u8(5).i32(1).lps("Protocol.Dto.Evil").i32(0).i32(2).end())},
  };
  for (const Case& c : cases) {
    PacketStream s;
    // The bad packet sits between two good ones: the first must still be delivered, and the last
    // must not be, as the stream stops at the fault.
    const auto r = s.Feed(B{}.bytes(packet(2, 1009)).bytes(c.bad).bytes(packet(2, 1009)));
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(subcodes(r), std::vector<int32_t>{1009}) << c.what;
    EXPECT_TRUE(s.Broken());
    // Even a valid packet is refused now, since packet borders can no longer be relied on after a
    // bad length.
    EXPECT_FALSE(s.Feed(packet(2, 1009)).ok()) << c.what << ": stays broken";
  }
}

TEST(PacketStream, ServerSideLimit) {
  PacketStream s(EncodeTool::MaxServerBodyLength);
  // A length equal to the limit is accepted and waits for its body; one more is refused on the
  // prefix alone.
  EXPECT_TRUE(s.Feed(B{}.i32(EncodeTool::MaxServerBodyLength)).ok());
  PacketStream t(EncodeTool::MaxServerBodyLength);
  EXPECT_FALSE(t.Feed(B{}.i32(EncodeTool::MaxServerBodyLength + 1)).ok());
}

}  // namespace
