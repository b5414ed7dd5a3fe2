// The fuzz target's checks over its seed corpus (the .NET golden payloads) and over
// mutations of it: truncations, changed bytes, repeated and dropped spans, random
// splices. Every input must be accepted or rejected cleanly, never crash, and an
// accepted one must write back stably.
#include <gtest/gtest.h>

#include <random>

#include "proto/testdata/GoldenPayloads.h"
#include "tests/proto/codec/HostileShapes.h"
#include "tests/proto/fuzz/PayloadFuzz.h"

namespace {

using payload_fuzz::Bytes;

Bytes bytes_of(const golden::Sample& s) { return Bytes(s.bytes.begin(), s.bytes.end()); }

/// Runs one input and reports the mutation that made it.
void replay(const Bytes& in, const std::string& what) {
  const std::string why = payload_fuzz::run_one(in);
  EXPECT_TRUE(why.empty()) << what << ": " << why;
}

class FuzzReplay : public testing::TestWithParam<golden::Sample> {};

TEST_P(FuzzReplay, SeedIsAcceptedAndStable) {
  const Bytes seed = bytes_of(GetParam());
  ASSERT_TRUE(客户端::EncodeTool::DecodeObj(seed)) << "a seed must be a valid payload";
  replay(seed, "seed");
}

TEST_P(FuzzReplay, TruncationsAreRejected) {
  const Bytes seed = bytes_of(GetParam());
  const std::size_t step = std::max<std::size_t>(1, seed.size() / 256);
  for (std::size_t n = 0; n < seed.size(); n += step) {
    const Bytes cut(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(n));
    // Every stream ends with MessageEnd: a proper prefix cannot be a payload.
    EXPECT_FALSE(客户端::EncodeTool::DecodeObj(cut)) << "prefix of " << n << " bytes";
    replay(cut, "prefix of " + std::to_string(n) + " bytes");
  }
}

TEST_P(FuzzReplay, ChangedBytes) {
  const Bytes seed = bytes_of(GetParam());
  const std::size_t step = std::max<std::size_t>(1, seed.size() / 256);
  for (std::size_t i = 0; i < seed.size(); i += step)
    for (const uint8_t v : {uint8_t{0x00}, uint8_t{0xFF}, uint8_t{0x7F}, uint8_t(seed[i] ^ 0x80), uint8_t(seed[i] + 1)}) {
      Bytes m = seed;
      m[i] = v;
      replay(m, "byte " + std::to_string(i) + " set to " + std::to_string(v));
    }
}

TEST_P(FuzzReplay, RandomSplices) {
  const Bytes seed = bytes_of(GetParam());
  std::mt19937 rng(static_cast<uint32_t>(seed.size()));
  const auto& all = golden::samples();
  for (int k = 0; k < 60; ++k) {
    Bytes m = seed;
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits && !m.empty(); ++e) {
      const std::size_t at = rng() % m.size();
      const std::size_t len = std::min<std::size_t>(m.size() - at, 1 + rng() % 16);
      switch (rng() % 4) {
        case 0: m.insert(m.begin() + at, m.begin() + at, m.begin() + at + len); break;  // repeat a span
        case 1: m.erase(m.begin() + at, m.begin() + at + len); break;                  // drop a span
        case 2: {  // a span of another sample
          const auto other = all[rng() % all.size()].bytes;
          const std::size_t from = rng() % other.size();
          const std::size_t n = std::min<std::size_t>(other.size() - from, len);
          m.insert(m.begin() + at, other.begin() + from, other.begin() + from + n);
          break;
        }
        default:  // a large little-endian count where one may stand
          for (std::size_t b = 0; b < 4 && at + b < m.size(); ++b) m[at + b] = b == 3 ? 0x7F : 0xFF;
      }
    }
    replay(m, "splice " + std::to_string(k));
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, FuzzReplay, testing::ValuesIn(golden::samples()),
                         [](const testing::TestParamInfo<golden::Sample>& info) { return std::string(info.param.name); });

TEST(FuzzReplayStream, SeedsBackToBackAsOneServerStream) {
  // Every seed framed as a message, all in one stream, cut at every 7th byte.
  Bytes stream;
  for (const auto& s : golden::samples()) {
    Bytes body = 客户端::EncodeTool::EncodeMsg(客户端::SocketMsg(1, 2));
    body.insert(body.end(), s.bytes.begin(), s.bytes.end());
    const Bytes packet = 客户端::EncodeTool::EncodePacket(body);
    stream.insert(stream.end(), packet.begin(), packet.end());
  }
  客户端::PacketStream in;
  std::size_t messages = 0;
  for (std::size_t at = 0; at < stream.size(); at += 7) {
    const auto got = in.Feed(std::span(stream).subspan(at, std::min<std::size_t>(7, stream.size() - at)));
    ASSERT_TRUE(got.ok()) << got.error;
    messages += got.messages.size();
  }
  EXPECT_EQ(messages, golden::samples().size());
  EXPECT_EQ(in.Pending(), 0u);
  replay(stream, "all seeds as one stream");
}

}  // namespace

namespace {

TEST(FuzzReplayHostile, TheCommittedHostileShapesPassTheTargetsChecks) {
  // The corpus the CI fuzz run starts from (tests/proto/fuzz/corpus) holds these.
  for (const auto& shape : hostile_shapes::worst_shapes()) replay(shape.payload, shape.name);
}

}  // namespace
