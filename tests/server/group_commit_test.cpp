// Group commit: the submissions the server handles in one turn of its loop are
// stored in one commit, and each is answered only once that commit is done. A
// failed commit stores none of its group and acknowledges none; a connection's
// later messages wait for its submission's answer, so replies keep their order.
#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include "forwarding_storage.h"
#include "server/game_service.h"
#include "server/log.h"
#include "server/sqlite_storage.h"
#include "server_fixture.h"

namespace server_test {
namespace {

/// Remembers the size of every batch stored.
class CountingStorage final : public ForwardingStorage {
 public:
  explicit CountingStorage(std::unique_ptr<server::Storage> owned) : ForwardingStorage(*owned), owned_(std::move(owned)) {}
  std::vector<server::StoredRecord> add_records(const std::vector<const Dto::排行榜玩家战绩*>& records,
                                                int64_t at) override {
    {
      std::lock_guard lock(mutex);
      batches.push_back(records.size());
    }
    return inner_.add_records(records, at);
  }
  std::mutex mutex;
  std::vector<std::size_t> batches;

 private:
  std::unique_ptr<server::Storage> owned_;
};

bool ranked(const std::optional<SocketMsg>& reply) {
  return reply && reply->SubCode == 1005 && Protocol::payload_as<Dto::排行榜玩家战绩>(reply->Value) != nullptr;
}

SocketMsg submission(int32_t level, const std::string& name) {
  return SocketMsg(2, 1005, make_record(1, 101, level, 0, 0, 100, name));
}

/// A service whose deferred commits wait until the test runs them.
struct DeferredService {
  explicit DeferredService(server::Storage& storage) : service(storage, settings) {
    settings.submission_interval = std::chrono::milliseconds(0);
    service.defer_commits([this](std::function<void()> task) { tasks.push_back(std::move(task)); });
  }
  void run_tasks() {
    auto now = std::move(tasks);
    tasks.clear();
    for (auto& t : now) t();
  }
  server::ServerSettings settings;
  server::GameService service;
  std::vector<std::function<void()>> tasks;
};

TEST(GroupCommit, SubmissionsHandledTogetherAreStoredInOneCommitAndAnsweredAfterIt) {
  TempDir dir;
  CountingStorage storage(std::make_unique<server::SqliteStorage>(dir.file("server.db")));
  DeferredService d(storage);
  server::Session sessions[3];
  std::vector<std::optional<server::GameService::Outcome>> answers(3);
  for (int i = 0; i < 3; ++i) {
    const auto out = d.service.handle(sessions[i], submission(5 + i, "组" + std::to_string(i)), server::Clock::now(),
                                      [&answers, i](server::GameService::Outcome o) { answers[i] = std::move(o); });
    EXPECT_TRUE(out.pending);
    EXPECT_TRUE(out.replies.empty());
  }
  // Nothing is answered, nor stored, before the commit.
  for (const auto& a : answers) EXPECT_FALSE(a.has_value());
  EXPECT_TRUE(server::SqliteStorage(dir.file("server.db")).page(1, 101, 50, 0).empty());
  ASSERT_EQ(d.tasks.size(), 1u) << "one commit for the group";
  d.run_tasks();
  EXPECT_EQ(storage.batches, std::vector<std::size_t>{3});
  const auto page = server::SqliteStorage(dir.file("server.db")).page(1, 101, 50, 0);
  ASSERT_EQ(page.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(answers[i].has_value());
    ASSERT_EQ(answers[i]->replies.size(), 1u);
    const auto* stored = Protocol::payload_as<Dto::排行榜玩家战绩>(answers[i]->replies[0].Value);
    ASSERT_TRUE(stored && stored->数据) << i;
    // Best first: the highest level is on top.
    EXPECT_EQ(stored->数据->id, page[2 - i].id);
  }
  // Without a later to answer through, a submission is committed and answered at once.
  const auto alone = d.service.handle(sessions[0], submission(9, "独"), server::Clock::now());
  EXPECT_FALSE(alone.pending);
  EXPECT_TRUE(ranked(alone.replies.at(0)));
  EXPECT_TRUE(d.tasks.empty());
}

TEST(GroupCommit, AFailedCommitStoresNoneOfItsGroupAndAcknowledgesNone) {
  TempDir dir;
  const std::string db = dir.file("server.db");
  server::SqliteStorage storage(db);
  // The second record of the group cannot be stored.
  storage.db().exec("CREATE TRIGGER refuse BEFORE INSERT ON records WHEN NEW.name = '坏' "
                    "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  DeferredService d(storage);
  server::Session sessions[3];
  std::vector<std::optional<server::GameService::Outcome>> answers(3);
  const char* names[] = {"好", "坏", "也好"};
  for (int i = 0; i < 3; ++i)
    d.service.handle(sessions[i], submission(5, names[i]), server::Clock::now(),
                     [&answers, i](server::GameService::Outcome o) { answers[i] = std::move(o); });
  d.run_tasks();
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(answers[i].has_value()) << names[i];
    EXPECT_TRUE(answers[i]->keep);
    ASSERT_EQ(answers[i]->replies.size(), 1u);
    EXPECT_EQ(answers[i]->replies[0].SubCode, 1005);
    EXPECT_FALSE(answers[i]->replies[0].Value.has_value()) << names[i] << " is not acknowledged as ranked";
  }
  EXPECT_TRUE(storage.page(1, 101, 50, 0).empty()) << "the group's first record went with it";
  // The next group is stored as usual.
  std::optional<server::GameService::Outcome> next;
  d.service.handle(sessions[0], submission(5, "再来"), server::Clock::now(),
                   [&](server::GameService::Outcome o) { next = std::move(o); });
  d.run_tasks();
  ASSERT_TRUE(next.has_value());
  EXPECT_TRUE(ranked(next->replies.at(0)));
  EXPECT_EQ(storage.page(1, 101, 50, 0).size(), 1u);
}

/// A database that went away while the group was being written.
class UnreachableStorage final : public ForwardingStorage {
 public:
  using ForwardingStorage::ForwardingStorage;
  std::vector<server::StoredRecord> add_records(const std::vector<const Dto::排行榜玩家战绩*>&, int64_t) override {
    throw server::StorageUnavailable("connection lost before the commit was confirmed");
  }
};

TEST(GroupCommit, AGroupTheDatabaseCouldNotConfirmGetsNoReplyAtAll) {
  TempDir dir;
  server::SqliteStorage inner(dir.file("server.db"));
  UnreachableStorage storage(inner);
  DeferredService d(storage);
  server::Session sessions[2];
  std::vector<std::optional<server::GameService::Outcome>> answers(2);
  for (int i = 0; i < 2; ++i)
    d.service.handle(sessions[i], submission(5, "断" + std::to_string(i)), server::Clock::now(),
                     [&answers, i](server::GameService::Outcome o) { answers[i] = std::move(o); });
  d.run_tasks();
  for (int i = 0; i < 2; ++i) {
    // Neither "ranked" nor "not ranked": the client may send its record again.
    ASSERT_TRUE(answers[i].has_value()) << i;
    EXPECT_TRUE(answers[i]->replies.empty()) << i;
    EXPECT_TRUE(answers[i]->keep) << i;
  }
}

TEST(GroupCommit, ClientsSendingAtOnceShareOneCommit) {
  TempDir dir;
  auto owned = std::make_unique<CountingStorage>(std::make_unique<server::SqliteStorage>(dir.file("server.db")));
  CountingStorage& storage = *owned;
  server::set_quiet(true);
  server::ServerHost host(test_settings(dir.file("server.db")), std::move(owned));
  std::thread serving([&] { host.run(); });
  constexpr int kClients = 5;
  std::vector<std::unique_ptr<TestClient>> clients;
  for (int i = 0; i < kClients; ++i) clients.push_back(std::make_unique<TestClient>(host.port()));
  const auto on_server = [&](const std::function<void()>& f) {
    std::promise<void> done;
    asio::post(host.io(), [&] {
      f();
      done.set_value();
    });
    done.get_future().wait();
  };
  ASSERT_TRUE(eventually([&] {
    std::size_t n = 0;
    on_server([&] { n = host.server().connection_count(); });
    return n == kClients;
  }));
  // The server's thread is held while every client sends: it finds them all at once.
  std::promise<void> release;
  std::promise<void> held;
  asio::post(host.io(), [&] {
    held.set_value();
    release.get_future().wait();
  });
  held.get_future().wait();
  for (int i = 0; i < kClients; ++i) clients[i]->send(submission(5, "齐" + std::to_string(i)));
  release.set_value();
  for (auto& c : clients) EXPECT_TRUE(ranked(c->receive()));
  {
    std::lock_guard lock(storage.mutex);
    EXPECT_EQ(storage.batches, std::vector<std::size_t>{kClients});
  }
  host.stop();
  serving.join();
}

TEST(GroupCommit, AConnectionsRepliesKeepTheOrderOfItsRequests) {
  TempDir dir;
  RunningServer server(test_settings(dir.file("server.db")));
  TestClient client(server.port());
  const auto packet = [](const SocketMsg& m) { return 客户端::EncodeTool::EncodePacket(客户端::EncodeTool::EncodeMsg(m)); };
  // Two submissions and a page request in one write.
  ASSERT_TRUE(client.send_raw(cat({packet(submission(3, "先")), packet(submission(4, "后")), packet(page_request(1, 101))})));
  const auto first = client.receive(), second = client.receive(), page = client.receive();
  ASSERT_TRUE(ranked(first));
  ASSERT_TRUE(ranked(second));
  const auto entries = page_of(page);
  ASSERT_TRUE(entries) << "the page comes last";
  ASSERT_EQ(entries->size(), 2u) << "and holds both records";
  EXPECT_EQ((*entries)[0].name, "后");
  EXPECT_EQ((*entries)[1].id, Protocol::payload_as<Dto::排行榜玩家战绩>(first->Value)->数据->id);
}

}  // namespace
}  // namespace server_test
