// Several steelswarm-server processes on one PostgreSQL database, as behind a load
// balancer: a player sees one leaderboard whichever process answers, and an
// operator's notice reaches the clients of every process. Then the faults: under a
// load of submitting clients one process is killed (SIGKILL) and PostgreSQL itself
// restarts (every connection cut); every record a client saw acknowledged is
// stored, none twice, and the surviving process serves and delivers notices again.
// Bounded in submissions and time; every wait is bounded.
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

class SharedDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    PgCluster* cluster = PgCluster::shared();
    if (!cluster) GTEST_SKIP() << PgCluster::skip_reason();
    url = cluster->new_database();
    a = std::make_unique<ServerProcess>(url, std::vector<std::string>{"--config", config()});
    b = std::make_unique<ServerProcess>(url, std::vector<std::string>{"--config", config()});
    ASSERT_NE(a->port(), 0) << a->log();
    ASSERT_NE(b->port(), 0) << b->log();
  }
  std::string config() { return write_config(dir.path(), {"submission_interval = 0", "notice_poll = 0.05"}); }
  ProcessRun op(std::vector<std::string> args) {
    args.insert(args.end(), {"--db", url});
    return run_server_command(args);
  }

  TempDir dir;
  std::string url;
  std::unique_ptr<ServerProcess> a, b;
};

TEST_F(SharedDatabase, TwoProcessesServeOneLeaderboard) {
  TestClient on_a(a->port()), on_b(b->port());
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(on_a.ask(SocketMsg(2, 1005, make_record(4, 101, 10 + i, 0, 0, 100, "甲" + std::to_string(i)))));
    ASSERT_TRUE(on_b.ask(SocketMsg(2, 1005, make_record(4, 101, 20 + i, 0, 0, 100, "乙" + std::to_string(i)))));
  }
  const auto from_a = page_of(on_a.ask(page_request(4, 0)));
  const auto from_b = page_of(on_b.ask(page_request(4, 0)));
  ASSERT_TRUE(from_a && from_b);
  ASSERT_EQ(from_a->size(), 10u);
  ASSERT_EQ(from_b->size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ((*from_a)[i].id, (*from_b)[i].id) << i;
  EXPECT_EQ((*from_a)[0].name, "乙4");

  // What the operator changes, both processes answer with.
  ASSERT_EQ(op({"announce", "两台服务器"}).code, 0);
  ASSERT_EQ(op({"add-sponsor", "老板", "20"}).code, 0);
  ASSERT_EQ(op({"remove-entry", std::to_string((*from_a)[0].id)}).code, 0);
  for (TestClient* c : {&on_a, &on_b}) {
    const auto page = page_of(c->ask(page_request(4, 0)));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->size(), 9u);
    const auto sponsors = c->ask(SocketMsg(2, 1009));
    ASSERT_TRUE(sponsors);
    const auto* list = Protocol::payload_as<Protocol::RecordArray<Dto::赞助详细数据>>(sponsors->Value);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 1u);
    c->send(SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")}));
    const auto hello = c->receive();
    ASSERT_TRUE(hello && c->receive());
    const auto* text = Protocol::payload_as<Dto::公告>(hello->Value);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->内容, "两台服务器");
  }
  // Feedback sent to either process is listed once.
  Dto::反馈数据 fb;
  fb.类型 = 1;
  fb.名称 = "玩家";
  fb.内容 = "从甲来";
  on_a.send(SocketMsg(2, 1008, fb));
  fb.内容 = "从乙来";
  on_b.send(SocketMsg(2, 1008, fb));
  ASSERT_TRUE(on_a.ask(SocketMsg(2, 1009)) && on_b.ask(SocketMsg(2, 1009)));
  const std::string listed = op({"list-feedback"}).out;
  EXPECT_NE(listed.find("从甲来"), std::string::npos) << listed;
  EXPECT_NE(listed.find("从乙来"), std::string::npos) << listed;
}

TEST_F(SharedDatabase, AnOperatorsNoticeReachesTheClientsOfEveryProcess) {
  TestClient on_a(a->port()), on_b(b->port());
  ASSERT_TRUE(on_a.ask(SocketMsg(2, 1009)) && on_b.ask(SocketMsg(2, 1009)));
  ASSERT_EQ(op({"notice", "panel", "5", "十分钟后维护"}).code, 0);
  for (TestClient* c : {&on_a, &on_b}) {
    const auto got = c->receive();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->SubCode, 10002);
    const auto* p = Protocol::payload_as<Dto::服务器返回信息>(got->Value);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->信息, "十分钟后维护");
  }
  // Delivered once: the next message is the answer to the next request.
  const auto next = on_a.ask(SocketMsg(2, 1009));
  ASSERT_TRUE(next);
  EXPECT_EQ(next->SubCode, 1009);
}



TEST_F(SharedDatabase, ANoticeQueuedWhileAProcessWasNotListeningStillReachesItsClients) {
  TestClient on_a(a->port()), on_b(b->port());
  ASSERT_TRUE(on_a.ask(SocketMsg(2, 1009)) && on_b.ask(SocketMsg(2, 1009)));
  // Both processes lose their listening connections: the NOTIFY of the next notice
  // reaches neither, and the notices table has to stand in for it.
  pqxx::connection c(url);
  const auto listeners = [&] {
    pqxx::nontransaction t(c);
    return t.exec("SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND query ILIKE 'LISTEN%'")
        .size();
  };
  ASSERT_TRUE(eventually([&] { return listeners() == 2; })) << "both processes listen";
  {
    pqxx::nontransaction t(c);
    t.exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
           "WHERE datname = current_database() AND query ILIKE 'LISTEN%'");
  }
  ASSERT_EQ(op({"notice", "dialog", "补发", "掉线期间的通知"}).code, 0);
  for (TestClient* c : {&on_a, &on_b}) {
    const auto got = c->receive();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->SubCode, 10001);
    const auto* d = Protocol::payload_as<Dto::服务器返回信息>(got->Value);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->标题, "补发");
  }
}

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
