// A running server and the operator commands on each backend: what a player and an
// operator see does not depend on where the leaderboard is kept.
#include <gtest/gtest.h>

#include <sstream>

#include "backends.h"
#include "server/cli.h"
#include "server/game_service.h"

namespace server_test {
namespace {

// What one operator command left behind: its exit code and the text of both output streams.
struct CliRun {
  int code;
  std::string out, err;
};

// Lets a test act as player and operator at once: TestClient talks to the running server, while op
// changes the same database from outside it.
class ServerOnEachBackend : public OnEachBackend {
 protected:
  // Runs the command inside the test process. The database is appended here, so callers pass just
  // the command and its own arguments.
  CliRun op(std::vector<std::string> args) {
    args.insert(args.end(), {"--db", database});
    std::ostringstream out, err;
    const int code = server::run_cli(args, out, err);
    return {code, out.str(), err.str()};
  }
  // The 1001 request is answered by two messages, and both are read so that the second isn't taken
  // for the answer to a later request. The result is empty when either message is missing, the
  // first has another payload or it carries no text.
  static std::optional<std::string> announcement(TestClient& c) {
    c.send(SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")}));
    const auto a = c.receive();
    const auto v = c.receive();
    if (!a || !v) return std::nullopt;
    const auto* text = Protocol::payload_as<Dto::公告>(a->Value);
    return text ? text->内容 : std::nullopt;
  }
};

TEST_P(ServerOnEachBackend, SubmissionsPagesAndFullRecords) {
  RunningServer server(test_settings(database));
  TestClient client(server.port());
  // The lower record is sent first, so the order expected below, 90 before 20, can't come from the
  // order of arrival.
  const auto low = client.ask(SocketMsg(2, 1005, make_record(4, 101, 20, 0, 0, 100, "低分")));
  const auto high = client.ask(SocketMsg(2, 1005, make_record(4, 102, 90, 0, 0, 100, "高分")));
  ASSERT_TRUE(low && high);
  const auto* stored = Protocol::payload_as<Dto::排行榜玩家战绩>(high->Value);
  ASSERT_NE(stored, nullptr) << "a record on an empty page is ranked";
  const auto all = page_of(client.ask(page_request(4, 0)));
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 2u);
  EXPECT_EQ((*all)[0].name, "高分");
  EXPECT_EQ((*all)[1].name, "低分");
  // Vehicle 0 above returned the records of both vehicles; 101 narrows the page to one.
  const auto one = page_of(client.ask(page_request(4, 101)));
  ASSERT_TRUE(one);
  ASSERT_EQ(one->size(), 1u);
  EXPECT_EQ((*one)[0].name, "低分");
  Dto::排行榜详细数据 ask;
  // The id comes from the reply to the submission, which ties that reply to the stored record that
  // 1006 fetches.
  ask.id = stored->数据->id;
  const auto full = client.ask(SocketMsg(2, 1006, ask));
  ASSERT_TRUE(full);
  const auto* record = Protocol::payload_as<Dto::排行榜玩家战绩>(full->Value);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->武器列表, (std::vector<int32_t>{1, 12}));

  // The entry is removed while the server runs, so the next page must reflect a change the server
  // didn't make itself.
  EXPECT_EQ(op({"remove-entry", std::to_string(stored->数据->id)}).code, 0);
  const auto after = page_of(client.ask(page_request(4, 0)));
  ASSERT_TRUE(after);
  ASSERT_EQ(after->size(), 1u);
  EXPECT_EQ((*after)[0].name, "低分");
  EXPECT_NE(op({"list-entries", "--mode", "4"}).out.find("低分"), std::string::npos);
}

TEST_P(ServerOnEachBackend, OperatorTextsSponsorsAndFeedback) {
  RunningServer server(test_settings(database));
  // Both texts are written after the server has started, so it has to pick them up without a
  // restart.
  ASSERT_EQ(op({"announce", "周末双倍材料"}).code, 0);
  ASSERT_EQ(op({"add-sponsor", "老板", "20", "加油"}).code, 0);
  TestClient client(server.port());
  EXPECT_EQ(announcement(client), "周末双倍材料");
  const auto reply = client.ask(SocketMsg(2, 1009));
  ASSERT_TRUE(reply);
  const auto* list = Protocol::payload_as<Protocol::RecordArray<Dto::赞助详细数据>>(reply->Value);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0]->名称, "老板");
  Dto::反馈数据 fb;
  fb.类型 = 1;
  fb.内容 = "卡顿";
  fb.名称 = "玩家";
  client.send(SocketMsg(2, 1008, fb));
  // Feedback is sent without waiting for an answer. The reply to this later request on the same
  // connection shows that the server has got past the feedback, so the listing below doesn't race
  // with it.
  ASSERT_TRUE(client.ask(SocketMsg(2, 1009)));
  EXPECT_NE(op({"list-feedback"}).out.find("卡顿"), std::string::npos);
}

TEST_P(ServerOnEachBackend, NoticesReachConnectedClients) {
  RunningServer server(test_settings(database));
  TestClient client(server.port());
  // A completed exchange proves that the server has taken the connection before the notice is
  // added.
  ASSERT_TRUE(client.ask(SocketMsg(2, 1009)));
  ASSERT_EQ(op({"notice", "dialog", "维护", "今晚十点停机"}).code, 0);
  // Nothing was asked here: the server must find the operator's notice in the database and push it
  // by itself.
  const auto got = client.receive();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->SubCode, 10001);
  const auto* d = Protocol::payload_as<Dto::服务器返回信息>(got->Value);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->信息, "今晚十点停机");
}

STEELSWARM_ON_EACH_BACKEND(ServerOnEachBackend);

/// A database that cannot be reached at all.
class UnreachableStorage final : public server::Storage {
 public:
  // Being noreturn, it lets the overrides that return a value consist of this call alone.
  [[noreturn]] static void fail() { throw server::StorageUnavailable("connection refused"); }
  std::optional<std::string> setting(std::string_view) override { fail(); }
  void set_setting(std::string_view, std::string_view) override { fail(); }
  int32_t add_record(const Dto::排行榜玩家战绩&, int64_t) override { fail(); }
  std::vector<Dto::排行榜基础数据> page(int32_t, int32_t, int, int) override { fail(); }
  std::optional<Dto::排行榜玩家战绩> record(int32_t) override { fail(); }
  bool remove_record(int32_t) override { fail(); }
  int32_t add_sponsor(std::string_view, int32_t, std::string_view) override { fail(); }
  std::vector<Dto::赞助详细数据> sponsors() override { fail(); }
  void add_feedback(const server::FeedbackEntry&) override { fail(); }
  std::vector<server::FeedbackEntry> feedback(int) override { fail(); }
  int64_t add_notice(const server::Notice&) override { fail(); }
  std::vector<server::Notice> notices_after(int64_t) override { fail(); }
  int64_t last_notice_id() override { fail(); }
};

// Calls the service directly, without a network, with requests that read or write storage. The
// exception must not escape from handle, and must show as an outcome without replies.
TEST(DatabaseUnavailable, RequestsGetNoReplyRatherThanAnEmptyOne) {
  // An empty page or a refused submission would be taken for the truth; no reply
  // leaves the game waiting, as it does for a server that is away.
  UnreachableStorage storage;
  server::ServerSettings settings;
  server::GameService service(storage, settings);
  server::Session session;
  const auto now = server::Clock::now();
  for (const SocketMsg& m : {SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")}), page_request(4, 0),
                             SocketMsg(2, 1005, make_record(1, 1, 1, 0, 0)), SocketMsg(2, 1009)}) {
    // No callback for a later answer is passed, so the submission too is stored within this call
    // and its failure is seen in this outcome.
    const auto out = service.handle(session, m, now);
    EXPECT_TRUE(out.replies.empty()) << m.SubCode;
    // The connection stays open, so the client can ask again once the database is back.
    EXPECT_TRUE(out.keep) << m.SubCode;
  }
}

}  // namespace
}  // namespace server_test
