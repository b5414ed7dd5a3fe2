// Clients that send what no game sends: each is cut off alone, and the server goes
// on serving everyone else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "proto/codec/EncodeTool.h"
#include "server/sqlite_storage.h"
#include "server_fixture.h"

namespace server_test {
namespace {
using 客户端::Bytes;
using 客户端::EncodeTool;

/// A sound announcement packet whose class name is changed to one outside the protocol.
Bytes foreign_class_packet() {
  // Both names are four characters, twelve bytes in UTF-8, so the swap leaves the packet's size as
  // it was and only the name is wrong.
  return renamed_class_packet(SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")}), "游戏信息", "木马程序");
}

// One full round trip, used as the sign that a connection is alive. No reply counts as false, just
// like a reply with another sub-code.
bool served(TestClient& c) {
  const auto reply = c.ask(SocketMsg(2, 1009));
  return reply && reply->SubCode == 1009;
}

// The witness is served before the first bad client appears, so a later failure to serve it can be
// put down to that client.
TEST(Hostile, BadInputClosesOnlyThatConnection) {
  TempDir dir;
  RunningServer server(test_settings(dir.file("server.db")));
  TestClient witness(server.port());
  ASSERT_TRUE(served(witness));

  // The limit counts the body without its 4-byte prefix. limit + 1 is therefore the smallest
  // length over it, while the junk frame below is exactly at it: two codes of 4 bytes plus limit -
  // 8 bytes of filling.
  const int32_t limit = EncodeTool::MaxServerBodyLength;
  // A frame is a little-endian length, two 4-byte codes and then the payload. The stream case
  // announces 8 + 6 = 14 bytes, its codes and six bytes of junk; the short body announces 4 and so
  // has room for the first code only.
  expect_each_closed_alone(server.port(),
                           {
      {"text instead of packets", {'G', 'E', 'T', ' ', '/', ' ', 'H', 'T', 'T', 'P', '/', '1', '.', '1', '\r', '\n'}},
      {"length above the limit", le32(limit + 1)},
      {"2 GiB announced", le32(0x7FFFFFFF)},
      {"negative length", le32(-8)},
      {"body shorter than its codes", cat({le32(4), le32(2)})},
      {"payload that is no stream", cat({le32(8 + 6), le32(2), le32(1005), {1, 2, 3, 4, 5, 6}})},
      {"class outside the protocol", foreign_class_packet()},
      {"frame at the limit full of junk", cat({le32(limit), le32(2), le32(1005), Bytes(limit - 8, 0xAB)})},
      {"a server message sent to the server", EncodeTool::EncodePacket(EncodeTool::EncodeMsg(SocketMsg(2, 1003)))},
      {"unknown sub-code", EncodeTool::EncodePacket(EncodeTool::EncodeMsg(SocketMsg(2, 4242)))},
      {"unknown area", EncodeTool::EncodePacket(EncodeTool::EncodeMsg(SocketMsg(9, 1001)))},
      {"a notice sent to the server", EncodeTool::EncodePacket(EncodeTool::EncodeMsg(SocketMsg(5, 10001)))},
                           },
                           witness, served);
}

TEST(Hostile, GoodMessagesBeforeABadPacketAreStillAnswered) {
  TempDir dir;
  RunningServer server(test_settings(dir.file("server.db")));
  TestClient client(server.port());
  // Both packets leave in one send, so the bad length can already be waiting behind the good
  // request when the server handles it. The answer must still arrive before the connection closes.
  client.send_raw(cat({EncodeTool::EncodePacket(EncodeTool::EncodeMsg(SocketMsg(2, 1009))), le32(-1)}));
  const auto reply = client.receive();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->SubCode, 1009);
  EXPECT_TRUE(client.closed_by_server());
}

TEST(Hostile, SilentOrHalfSentClientIsDroppedAfterTheIdleTimeout) {
  TempDir dir;
  auto settings = test_settings(dir.file("server.db"));
  // One second keeps the test short, yet leaves time for another client to be served while the
  // slow one still hangs.
  settings.idle_timeout = std::chrono::milliseconds(1000);
  RunningServer server(settings);
  TestClient slow(server.port());
  // Half a length prefix, then nothing.
  slow.send_raw({0x10, 0x00});
  TestClient other(server.port());
  EXPECT_TRUE(served(other)) << "a hanging client must not hold up the others";
  EXPECT_TRUE(slow.closed_by_server());
  TestClient later(server.port());
  EXPECT_TRUE(served(later));
}

TEST(Hostile, ClientThatNeverReadsIsDropped) {
  TempDir dir;
  const std::string db = dir.file("server.db");
  {
    // The block closes this storage before the server opens the same file.
    server::SqliteStorage storage(db);
    // The message texts alone come to 200 * 40 = 8,000 bytes.
    for (int i = 0; i < 200; ++i) storage.add_sponsor("赞助者" + std::to_string(i), i, std::string(40, 'm'));
  }
  auto settings = test_settings(db);
  // 64 << 10 is 65,536 bytes of unsent output, little enough for the burst of 2,000 requests to go
  // over once the client stops reading.
  settings.max_pending_output = 64 << 10;
  RunningServer server(settings);
  TestClient hoarder(server.port(), 4096);
  const Bytes request = EncodeTool::EncodePacket(EncodeTool::EncodeMsg(SocketMsg(2, 1009)));
  Bytes burst;
  for (int i = 0; i < 2000; ++i) burst.insert(burst.end(), request.begin(), request.end());
  hoarder.send_raw(burst);
  // The test watches the server's count and not the client's socket, because reading from the
  // hoarder would drain the very output that has to pile up.
  EXPECT_TRUE(eventually([&] { return server.connection_count() == 0; }, std::chrono::seconds(10)));
  TestClient other(server.port());
  EXPECT_TRUE(served(other));
}

TEST(Hostile, ConnectionCapsRefuseTheSurplusOnly) {
  using Cap = void (*)(server::ServerSettings&);
  // Lambdas without captures convert to plain function pointers, so one table can run the same
  // scenario once under each cap.
  const std::pair<const char*, Cap> caps[] = {
      {"per address", [](server::ServerSettings& s) { s.max_connections_per_address = 2; }},
      {"in total", [](server::ServerSettings& s) { s.max_connections = 2; }},
  };
  for (const auto& [what, cap] : caps) {
    TempDir dir;
    auto settings = test_settings(dir.file("server.db"));
    cap(settings);
    RunningServer server(settings);
    // Held by pointer so that this one connection can be closed in the middle of the test while b
    // stays open.
    auto a = std::make_unique<TestClient>(server.port());
    TestClient b(server.port());
    // Waiting for an answer on both makes sure that they hold the two places before the third
    // client connects.
    ASSERT_TRUE(served(*a)) << what;
    ASSERT_TRUE(served(b)) << what;
    TestClient refused(server.port());
    EXPECT_TRUE(refused.closed_by_server()) << what;
    a.reset();
    // The server learns of the closed connection in its own time. Connecting before the count has
    // dropped to 1 could still meet the full cap.
    ASSERT_TRUE(eventually([&] { return server.connection_count() == 1; })) << what;
    TestClient again(server.port());
    EXPECT_TRUE(served(again)) << what;
    EXPECT_TRUE(served(b)) << what;
  }
}

}  // namespace
}  // namespace server_test

namespace server_test {
namespace {

TEST(Hostile, AConnectionOverItsServerTimeBudgetIsClosedAlone) {
  // With no time to spend, the first request already goes over the budget; the
  // default budget serves the same requests on and on.
  TempDir dir;
  server::ServerSettings strict = test_settings(dir.file("server.db"));
  strict.cpu_budget = server::Millis(0);
  RunningServer tight(strict);
  TestClient greedy(tight.port());
  greedy.send(SocketMsg(2, 1009));
  EXPECT_TRUE(greedy.closed_by_server());

  // The second server gets a database file of its own, as the strict one is still running.
  RunningServer normal(test_settings(dir.file("normal.db")));
  TestClient player(normal.port());
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(served(player)) << i;
}

}  // namespace
}  // namespace server_test

namespace server_test {
namespace {

TEST(Hostile, ReconnectingBuysNoNewServerTime) {
  // A budget a few hundred requests use up: the connection that spends it is closed,
  // and a new connection from the same address finds it spent.
  TempDir dir;
  server::ServerSettings settings = test_settings(dir.file("server.db"));
  settings.cpu_budget = server::Millis(1);
  RunningServer server(settings);
  TestClient first(server.port());
  // All 3,000 requests are joined into one block and sent without reading a reply in between, so
  // their cost adds up on a single connection against the 1 ms.
  Bytes burst;
  for (int i = 0; i < 3'000; ++i) {
    const Bytes one = EncodeTool::EncodePacket(EncodeTool::EncodeMsg(SocketMsg(2, 1009)));
    burst.insert(burst.end(), one.begin(), one.end());
  }
  first.send_raw(burst);
  EXPECT_TRUE(first.closed_by_server());
  TestClient second(server.port());
  second.send(SocketMsg(2, 1009));
  EXPECT_TRUE(second.closed_by_server());
}

TEST(TimeBudget, SpentTimeWearsOffAtTheBudgetsRate) {
  using std::chrono::milliseconds;
  // Every call below gets its time as an argument, so seconds pass in the test without any
  // waiting.
  const auto t0 = server::Clock::now();
  // 500 ms per 10,000 ms means that spent time wears off at one twentieth of the time that passes.
  server::TimeBudget budget(milliseconds(500), milliseconds(10'000), t0);
  EXPECT_TRUE(budget.charge(milliseconds(400), t0));
  // The refused charge still counts: 400 + 200 = 600 stay on the account, which the next step
  // relies on.
  EXPECT_FALSE(budget.charge(milliseconds(200), t0)) << "600 ms spent of 500";
  // 2 s later 100 ms have worn off: 500 spent, within the budget again.
  EXPECT_TRUE(budget.charge(milliseconds(0), t0 + milliseconds(2'000)));
  // Being within the budget is not being idle: 500 ms are still on the account here.
  EXPECT_FALSE(budget.idle(t0 + milliseconds(2'000)));
  // Ten more seconds wear off the last 500 ms, so nothing is left and the whole budget can be
  // charged again in one go.
  EXPECT_TRUE(budget.idle(t0 + milliseconds(12'000)));
  EXPECT_TRUE(budget.charge(milliseconds(500), t0 + milliseconds(12'000)));
}

}  // namespace
}  // namespace server_test
