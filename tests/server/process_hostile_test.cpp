// Hostile clients against the steelswarm-server executable: each is cut off alone
// while a well-behaved client on the same server keeps being served.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "proto/codec/EncodeTool.h"
#include "process_fixture.h"
#include "server_fixture.h"

namespace server_test {
namespace {
using 客户端::Bytes;
using 客户端::EncodeTool;

Bytes packet(const SocketMsg& msg) { return EncodeTool::EncodePacket(EncodeTool::EncodeMsg(msg)); }

/// A submission whose record class is renamed to one the protocol does not have.
Bytes foreign_class_packet() {
  return renamed_class_packet(SocketMsg(2, 1005, make_record(4, 101, 7, 42, 25'000)), "排行榜玩家战绩", "远程执行命令类");
}

/// A well-formed submission with bytes of its payload overwritten.
Bytes scrambled_payload_packet() {
  Bytes body = EncodeTool::EncodeMsg(SocketMsg(2, 1005, make_record(4, 101, 7, 42, 25'000)));
  for (std::size_t i = 8; i < body.size(); i += 3) body[i] = static_cast<uint8_t>(0xC3 ^ i);
  return EncodeTool::EncodePacket(body);
}

/// The client asks for the leaderboard and gets it; a refused client just fails.
bool served(TestClient& c) { return c.send_raw(packet(page_request(4, 0))) && page_of(c.receive()).has_value(); }

class ProcessHostile : public ::testing::Test {
 protected:
  TempDir dir;
  ServerProcess server{dir.file("server.db"),
                       {"--config", write_config(dir.path(), {"packet_timeout = 0.5", "idle_timeout = 60",
                                                              "max_connections_per_address = 8"})}};
  void SetUp() override { ASSERT_NE(server.port(), 0) << server.log(); }
};

TEST_F(ProcessHostile, EachBadClientIsClosedAloneWhileTheWitnessIsServed) {
  TestClient witness(server.port());
  ASSERT_TRUE(served(witness));
  const int32_t limit = EncodeTool::MaxServerBodyLength;
  expect_each_closed_alone(server.port(),
                           {
      {"length prefix just above the body cap", le32(limit + 1)},
      {"length prefix of 2 GiB", le32(0x7FFFFFFF)},
      {"negative length prefix", le32(-1)},
      {"length 0", le32(0)},
      {"length 7, below the two codes", cat({le32(7), le32(2), {0xE9, 0x03, 0x00}})},
      {"garbage payload", cat({le32(8 + 12), le32(2), le32(1005), Bytes(12, 0x5A)})},
      {"scrambled record payload", scrambled_payload_packet()},
      {"record of a foreign class", foreign_class_packet()},
      {"plain text instead of packets", {'H', 'E', 'L', 'O', ' ', 'x', '\r', '\n'}},
                           },
                           witness, served);
}

TEST_F(ProcessHostile, HalfAPacketThenSilenceIsClosedAtThePacketDeadline) {
  // The idle timeout is a minute: only the packet deadline can close these in time.
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Bytes whole = packet(SocketMsg(2, 1009));
  const Case cases[] = {
      {"half a length prefix", {0x0C, 0x00}},
      {"prefix and half the body", Bytes(whole.begin(), whole.begin() + 8)},
      {"a complete request, then the start of the next", cat({whole, {0x08, 0x00, 0x00}})},
  };
  TestClient witness(server.port());
  for (const Case& c : cases) {
    TestClient staller(server.port());
    staller.send_raw(c.bytes);
    EXPECT_TRUE(served(witness)) << "while " << c.what;
    EXPECT_TRUE(staller.closed_by_server(std::chrono::seconds(10))) << c.what;
  }
  EXPECT_TRUE(served(witness));
  EXPECT_TRUE(eventually([&] { return server.log().find("packet left unfinished") != std::string::npos; }));
}

TEST_F(ProcessHostile, APacketDrippedSlowerThanTheDeadlineIsClosed) {
  // Each byte restarts no clock: the deadline runs from the packet's first byte.
  TestClient witness(server.port());
  TestClient dripper(server.port());
  const Bytes whole = packet(SocketMsg(2, 1009));
  for (uint8_t b : whole) {
    if (!dripper.send_raw({b})) break;  // already closed
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  EXPECT_TRUE(dripper.closed_by_server(std::chrono::seconds(10)));
  EXPECT_TRUE(served(witness));
}

TEST_F(ProcessHostile, ManyConnectionsFromOneAddressAreCappedWithoutHarmingOthers) {
  // The witness is one of the address's eight; it keeps its place.
  TestClient witness(server.port());
  ASSERT_TRUE(served(witness));
  std::vector<std::unique_ptr<TestClient>> crowd;
  for (int i = 0; i < 7; ++i) {
    crowd.push_back(std::make_unique<TestClient>(server.port()));
    ASSERT_TRUE(served(*crowd.back())) << i;
  }
  std::vector<std::unique_ptr<TestClient>> surplus;
  for (int i = 0; i < 20; ++i) surplus.push_back(std::make_unique<TestClient>(server.port()));
  for (auto& s : surplus) EXPECT_TRUE(s->closed_by_server());
  EXPECT_TRUE(served(witness));
  for (auto& c : crowd) EXPECT_TRUE(served(*c));
  // A place freed is a place for the next one.
  crowd.pop_back();
  EXPECT_TRUE(eventually([&] {
    TestClient next(server.port());
    return served(next);
  }));
}

}  // namespace
}  // namespace server_test
