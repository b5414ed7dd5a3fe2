// Two server processes on one PostgreSQL under a load of submitting clients: one
// process is killed (SIGKILL), then PostgreSQL itself restarts (every connection
// cut). Every record a client saw acknowledged is stored, none is stored twice, the
// surviving process goes on serving, and its clients still get the operator's
// notices. Bounded in submissions and time; every wait is bounded.
#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <pqxx/pqxx>

#include "pg_cluster.h"
#include "process_fixture.h"
#include "server_fixture.h"

namespace server_test {
namespace {

TEST(SharedDatabaseFaults, AKilledProcessAndADatabaseRestartLoseNoAcknowledgedRecord) {
  // A cluster of its own: this test restarts it.
  if (!PgCluster::shared()) GTEST_SKIP() << PgCluster::skip_reason();
  char folder[] = "/tmp/steelswarm_pg_XXXXXX";
  ASSERT_NE(::mkdtemp(folder), nullptr);
  const auto cluster = PgCluster::start(folder);
  const std::string url = cluster->new_database();
  TempDir dir;
  const std::string config = write_config(dir.path(), {"submission_interval = 0", "notice_poll = 0.05"});
  ServerProcess a(url, {"--config", config}), b(url, {"--config", config});
  ASSERT_NE(a.port(), 0) << a.log();
  ASSERT_NE(b.port(), 0) << b.log();

  std::mutex mutex;
  std::set<std::string> acknowledged;
  std::atomic<int> sent{0}, acknowledged_after_restart{0};
  std::atomic<bool> stop{false}, restarted{false};
  std::vector<std::thread> clients;
  for (int t = 0; t < 6; ++t)
    clients.emplace_back([&, t] {
      // Half the clients start on the process that is killed; a client whose
      // connection breaks or whose request goes unanswered reconnects to the survivor.
      auto client = std::make_unique<TestClient>(t % 2 ? b.port() : a.port());
      // Paced, so that the load lasts past both faults; bounded all the same.
      for (int i = 0; i < 5'000 && !stop; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::string name = "客户" + std::to_string(t) + "-" + std::to_string(i);
        ++sent;
        const bool out = client->connected() &&
                         client->send_raw(客户端::EncodeTool::EncodePacket(客户端::EncodeTool::EncodeMsg(
                             SocketMsg(2, 1005, make_record(1, 101, 1 + i % 50, 10, 100, 60, name)))));
        const auto reply = out ? client->receive(std::chrono::seconds(1)) : std::nullopt;
        if (reply && reply->SubCode == 1005) {
          std::lock_guard lock(mutex);
          acknowledged.insert(name);
          if (restarted) ++acknowledged_after_restart;
          continue;
        }
        // A late reply must not be taken for the next request's: a new connection.
        client = std::make_unique<TestClient>(b.port());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });

  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_EQ(a.stop(SIGKILL), 128 + SIGKILL);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(cluster->restart());
  restarted = true;
  EXPECT_TRUE(eventually([&] { return acknowledged_after_restart >= 20; }, std::chrono::seconds(10)))
      << "the survivor serves again once the database is back\n"
      << b.log();
  stop = true;
  for (auto& c : clients) c.join();

  // The survivor's listening connection came back too.
  TestClient listener(b.port());
  ASSERT_TRUE(listener.ask(SocketMsg(2, 1009)));
  ASSERT_EQ(run_server_command({"notice", "panel", "3", "重启之后", "--db", url}).code, 0);
  const auto notice = listener.receive();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->SubCode, 10002);

  std::map<std::string, int> stored;
  {
    pqxx::connection c(url);
    pqxx::nontransaction t(c);
    for (const auto& row : t.exec("SELECT name, count(*) FROM records GROUP BY name"))
      stored[row[0].as<std::string>()] = row[1].as<int>();
  }
  std::size_t lost = 0, twice = 0;
  for (const std::string& name : acknowledged)
    if (!stored.count(name)) ++lost;
  for (const auto& [name, count] : stored)
    if (count > 1) ++twice;
  EXPECT_EQ(lost, 0u) << "of " << acknowledged.size() << " acknowledged";
  EXPECT_EQ(twice, 0u);
  EXPECT_NE(b.log().find("is unavailable"), std::string::npos) << "the outage is logged";
  std::cout << "[ counts   ] " << sent << " sent, " << acknowledged.size() << " acknowledged, " << stored.size()
            << " stored\n";
}

}  // namespace
}  // namespace server_test
