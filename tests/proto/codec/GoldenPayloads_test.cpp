// Payloads written by the standard .NET BinaryFormatter (proto/testdata/: golden/
// and GoldenPayloads.h, made by tests/proto/interop): the reader yields the values
// .NET wrote, and the writer gives back .NET's very bytes.
#include <gtest/gtest.h>

#include "proto/testdata/GoldenPayloads.h"
#include "PayloadEquality.h"
#include "proto/codec/EncodeTool.h"
#include "proto/codec/PacketStream.h"

namespace {

using 客户端::Bytes;
using 客户端::EncodeTool;
using 客户端::SocketMsg;

class GoldenPayload : public testing::TestWithParam<golden::Sample> {};

TEST_P(GoldenPayload, ReadsTheValuesDotNetWrote) {
  const golden::Sample& s = GetParam();
  const auto decoded = EncodeTool::DecodeObj(s.bytes);
  ASSERT_TRUE(decoded) << decoded.error;
  payload_equality::Differ d;
  EXPECT_TRUE(d.same(s.value(), *decoded.value)) << d.where;
}

TEST_P(GoldenPayload, WriterGivesDotNetsBytes) {
  const golden::Sample& s = GetParam();
  const Bytes written = EncodeTool::EncodeObj(s.value());
  if (s.writer_identical) {
    EXPECT_EQ(written, Bytes(s.bytes.begin(), s.bytes.end()));
  } else {
    // .NET shares an interned string here; ours writes each string afresh, which reads
    // back as the same values.
    const auto again = EncodeTool::DecodeObj(written);
    ASSERT_TRUE(again) << again.error;
    payload_equality::Differ d;
    EXPECT_TRUE(d.same(s.value(), *again.value)) << d.where;
  }
}

TEST_P(GoldenPayload, TravelsInAMessageThroughThePacketStream) {
  const golden::Sample& s = GetParam();
  Bytes body = EncodeTool::EncodeMsg(SocketMsg(3, 1005));
  body.insert(body.end(), s.bytes.begin(), s.bytes.end());
  const Bytes packet = EncodeTool::EncodePacket(body);
  客户端::PacketStream stream;
  // Two pieces split in the middle of the payload.
  const std::size_t half = packet.size() / 2;
  EXPECT_TRUE(stream.Feed(std::span(packet).first(half)).messages.empty());
  const auto got = stream.Feed(std::span(packet).subspan(half));
  ASSERT_TRUE(got.ok()) << got.error;
  ASSERT_EQ(got.messages.size(), 1u);
  EXPECT_EQ(got.messages[0].OpCode, 3);
  EXPECT_EQ(got.messages[0].SubCode, 1005);
  ASSERT_TRUE(got.messages[0].Value.has_value());
  payload_equality::Differ d;
  EXPECT_TRUE(d.same(s.value(), *got.messages[0].Value)) << d.where;
}

INSTANTIATE_TEST_SUITE_P(DotNet, GoldenPayload, testing::ValuesIn(golden::samples()),
                         [](const testing::TestParamInfo<golden::Sample>& info) { return std::string(info.param.name); });

TEST(GoldenPayloadSharing, ARecordReferredToTwiceIsBuiltOnce) {
  const auto decoded = EncodeTool::DecodeObj(golden::page_shared_entry_bytes);
  ASSERT_TRUE(decoded) << decoded.error;
  const auto* page = std::get_if<Protocol::RecordArray<Protocol::Dto::排行榜基础数据>>(&*decoded.value);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->size(), 3u);
  EXPECT_EQ((*page)[0].get(), (*page)[2].get());
  EXPECT_NE((*page)[0].get(), (*page)[1].get());
}

}  // namespace
