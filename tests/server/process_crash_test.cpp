// The server killed (SIGKILL) at random moments while a client keeps submitting
// records, then started again on the same database, round after round: every record
// the client saw acknowledged is stored, and no record is stored twice. Bounded in
// rounds, and every wait is bounded.
#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "process_fixture.h"
#include "server/sqlite_storage.h"
#include "server_fixture.h"

namespace server_test {
namespace {

TEST(ProcessCrash, KillsUnderASubmittingLoadLoseNoAcknowledgedRecordAndStoreNoneTwice) {
  TempDir dir;
  const std::string db = dir.file("server.db");
  const std::string config = write_config(dir.path(), {"submission_interval = 0"});
  std::mt19937 rng(20'270'102);
  std::set<std::string> acknowledged;
  int sent = 0, kills_mid_load = 0;
  constexpr int kRounds = 12;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Every other round syncs every commit; a kill must lose nothing in either.
    std::vector<std::string> extra = {"--config", config};
    if (round % 2) extra.push_back("--durable");
    ServerProcess server(db, extra);
    ASSERT_NE(server.port(), 0) << server.log();
    TestClient client(server.port());
    ASSERT_TRUE(client.connected());
    const auto delay = std::chrono::milliseconds(20 + rng() % 150);
    std::atomic<bool> killed{false};
    std::thread killer([&] {
      std::this_thread::sleep_for(delay);
      killed = true;
      server.stop(SIGKILL);
    });
    // Submits until the connection dies with the server (bounded as well).
    for (int i = 0; i < 5'000; ++i) {
      const std::string name = "负载" + std::to_string(sent++);
      client.send(SocketMsg(2, 1005, make_record(1, 101, 1 + i % 50, 10, 100, 60, name)));
      const auto reply = client.receive(std::chrono::seconds(2));
      if (!reply) break;
      ASSERT_EQ(reply->SubCode, 1005);
      acknowledged.insert(name);
    }
    killer.join();
    kills_mid_load += killed ? 1 : 0;
  }
  EXPECT_EQ(kills_mid_load, kRounds);

  std::map<std::string, int> stored;
  {
    server::SqliteStorage storage(db);
    server::Statement q(storage.db(), "SELECT name, COUNT(*) FROM records GROUP BY name");
    while (q.step()) stored[q.column_text(0)] = static_cast<int>(q.column_int(1));
  }
  std::size_t lost = 0;
  for (const std::string& name : acknowledged)
    if (!stored.count(name)) ++lost;
  std::size_t twice = 0;
  for (const auto& [name, count] : stored)
    if (count > 1) ++twice;
  EXPECT_EQ(lost, 0u) << "of " << acknowledged.size() << " acknowledged";
  EXPECT_EQ(twice, 0u);
  EXPECT_GT(acknowledged.size(), static_cast<std::size_t>(kRounds)) << "the load reached the server";
  std::cout << "[ counts   ] " << sent << " sent, " << acknowledged.size() << " acknowledged, " << stored.size()
            << " stored, " << kRounds << " kills\n";
}

}  // namespace
}  // namespace server_test
