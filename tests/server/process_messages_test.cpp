// Every message of the game's table, sent with records made by the game's own codec
// to the steelswarm-server executable, and the operator commands run as the
// operator runs them: as separate processes on the same database.
#include <gtest/gtest.h>

#include "process_fixture.h"
#include "server_fixture.h"

namespace server_test {
namespace {

// Drives the server executable over a socket while operator commands run as separate processes on
// the same database, so what an operator writes has to reach a server that is already running.
// Each test gets its own folder, database and server, and SetUp stops it early if no port was
// reported. Commands go through op(), which adds the database path and expects exit code 0. The
// config lifts the wait between submissions and shortens the notice poll, so that the tests need
// not wait for either.
class ProcessMessages : public ::testing::Test {
 protected:
  TempDir dir;
  std::string db = dir.file("server.db");
  // The members depend on their order: the folder must exist before the path and config file are
  // made in it, and destruction in reverse ends the server before the folder.
  ServerProcess server{db, {"--config", write_config(dir.path(), {"submission_interval = 0", "notice_poll = 0.05"})}};

  void SetUp() override { ASSERT_NE(server.port(), 0) << server.log(); }

  // Takes the arguments by value because it appends to them. A failed ASSERT here returns from
  // op() alone; the test is marked as failed but goes on.
  void op(std::vector<std::string> args) {
    args.insert(args.end(), {"--db", db});
    const ProcessRun run = run_server_command(args);
    ASSERT_EQ(run.code, 0) << args.front() << ": " << run.err;
  }
};

TEST_F(ProcessMessages, HelloIsAnsweredWithTheAnnouncementThenTheVersion) {
  op({"announce", "今晚维护"});
  op({"set-version", "0.5.0.0"});
  TestClient client(server.port());
  client.send(SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")}));
  // The two replies are read in the order they arrive, so swapping them on the server would fail
  // the code checks below.
  const auto first = client.receive();
  const auto second = client.receive();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(std::pair(first->OpCode, first->SubCode), std::pair(2, 1003));
  ASSERT_NE(Protocol::payload_as<Dto::公告>(first->Value), nullptr);
  EXPECT_EQ(Protocol::payload_as<Dto::公告>(first->Value)->内容, "今晚维护");
  EXPECT_EQ(std::pair(second->OpCode, second->SubCode), std::pair(2, 1007));
  ASSERT_NE(Protocol::payload_as<Dto::游戏信息>(second->Value), nullptr);
  EXPECT_EQ(Protocol::payload_as<Dto::游戏信息>(second->Value)->游戏版本, "0.5.0.0");
}

TEST_F(ProcessMessages, SubmissionPageAndFullRecordAgree) {
  TestClient client(server.port());
  const auto accepted = client.ask(SocketMsg(2, 1005, make_record(4, 101, 7, 42, 25'000, 321, "钢铁")));
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->SubCode, 1005);
  const auto* stored = Protocol::payload_as<Dto::排行榜玩家战绩>(accepted->Value);
  ASSERT_TRUE(stored && stored->数据);
  // Level 7 and progress 42 give 7 * 100 + 42 = 742; the other 2 points come from the rest of the
  // record.
  EXPECT_EQ(stored->数据->分数, 744);
  const int32_t id = stored->数据->id;
  EXPECT_GT(id, 0);

  // A forged score is stored nowhere and answered without a record.
  auto forged = make_record(4, 101, 7, 42, 25'000);
  // Everything else matches the accepted record, so the score is the one thing that can cause the
  // refusal.
  forged.数据->分数 = 99'999;
  const auto refused = client.ask(SocketMsg(2, 1005, forged));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->SubCode, 1005);
  EXPECT_FALSE(refused->Value.has_value());

  // Vehicle 0 asks for the board across vehicles and 101 for that vehicle's own. A single entry on
  // both also shows that the forged record was not stored.
  for (int32_t vehicle : {0, 101}) {
    const auto page = page_of(client.ask(page_request(4, vehicle)));
    ASSERT_TRUE(page) << vehicle;
    ASSERT_EQ(page->size(), 1u) << vehicle;
    EXPECT_EQ((*page)[0].id, id);
    EXPECT_EQ((*page)[0].name, "钢铁");
    EXPECT_EQ((*page)[0].分数, 744);
  }
  // The record was sent for mode 4, so the board of mode 1 must stay empty.
  const auto other_mode = page_of(client.ask(page_request(1, 0)));
  ASSERT_TRUE(other_mode);
  EXPECT_TRUE(other_mode->empty());

  Dto::排行榜详细数据 ask;
  ask.id = id;
  ask.游戏模式 = 4;
  const auto full = client.ask(SocketMsg(2, 1006, ask));
  ASSERT_TRUE(full);
  EXPECT_EQ(full->SubCode, 1006);
  const auto* record = Protocol::payload_as<Dto::排行榜玩家战绩>(full->Value);
  ASSERT_TRUE(record && record->数据);
  EXPECT_EQ(record->数据->金钱, 25'000);
  EXPECT_EQ(record->武器列表, (std::vector<int32_t>{1, 12}));
  ASSERT_TRUE(record->被动道具);
  ASSERT_EQ(record->被动道具->size(), 1u);
  EXPECT_EQ((*record->被动道具)[0]->道具id, 10001);
}

TEST_F(ProcessMessages, SponsorListCarriesTheOperatorsEntries) {
  op({"add-sponsor", "老板", "20", "加油"});
  // The same name again and no message: the entries must stay separate, not be added up to 25.
  op({"add-sponsor", "老板", "5"});
  TestClient client(server.port());
  const auto reply = client.ask(SocketMsg(2, 1009));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->SubCode, 1009);
  const auto* list = Protocol::payload_as<Protocol::RecordArray<Dto::赞助详细数据>>(reply->Value);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0]->名称, "老板");
  EXPECT_EQ((*list)[0]->数值, 20);
  EXPECT_EQ((*list)[0]->留言, "加油");
  EXPECT_EQ((*list)[1]->数值, 5);
}

TEST_F(ProcessMessages, FeedbackAndActivityAreTakenSilentlyAndFeedbackStaysOutOfTheLog) {
  const std::string secret_text = "第三关的炮台太强了请削弱一点";
  Dto::反馈数据 fb;
  fb.类型 = 3;
  fb.内容 = secret_text;
  fb.名称 = "玩家";
  fb.游戏版本 = "0.4.0.4";
  TestClient client(server.port());
  client.send(SocketMsg(2, 1008, fb));
  client.send(SocketMsg(5, 10003, Dto::动态数据{Dto::DateTime::LocalNow()}));
  // Replies come in order on a connection, so an answer to either message above would be received
  // here in place of the sponsor list.
  const auto reply = client.ask(SocketMsg(2, 1009));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->SubCode, 1009) << "feedback and the activity message get no reply";

  const ProcessRun listing = run_server_command({"list-feedback", "--db", db});
  ASSERT_EQ(listing.code, 0) << listing.err;
  EXPECT_NE(listing.out.find(secret_text), std::string::npos) << listing.out;
  // The log is collected on another thread and may lag behind. Waiting for the feedback entry
  // first matters, because the absence check below would pass on a log that has not got that far.
  EXPECT_TRUE(eventually([&] { return server.log().find("feedback from") != std::string::npos; }));
  // The entry may say that feedback came in, but the player's text must not appear in it.
  EXPECT_EQ(server.log().find(secret_text), std::string::npos) << server.log();
}

TEST_F(ProcessMessages, NoticesReachConnectedClients) {
  TestClient client(server.port());
  ASSERT_TRUE(client.ask(SocketMsg(2, 1009)));  // connected and registered
  struct Case {
    std::vector<std::string> args;
    int32_t sub;
    const char* title;
    const char* text;
    int32_t code;
  };
  // A dialog takes a title and a text, a panel a number and a text; the panel's 4 comes back as
  // the response code, while the dialog's code is 0.
  const Case cases[] = {
      {{"notice", "dialog", "维护通知", "服务器五分钟后重启"}, 10001, "维护通知", "服务器五分钟后重启", 0},
      {{"notice", "panel", "4", "双倍材料开始"}, 10002, "", "双倍材料开始", 4},
  };
  for (const Case& c : cases) {
    // The notice goes into the database from another process, and the client sends nothing; the
    // message must be pushed to it by the server.
    op(c.args);
    const auto got = client.receive(std::chrono::seconds(10));
    ASSERT_TRUE(got) << c.text;
    EXPECT_EQ(std::pair(got->OpCode, got->SubCode), std::pair(5, c.sub));
    const auto* info = Protocol::payload_as<Dto::服务器返回信息>(got->Value);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->信息, c.text);
    // The panel row has no title to compare, so an empty one skips this check.
    if (*c.title) { EXPECT_EQ(info->标题, c.title); }
    EXPECT_EQ(info->响应代码, c.code);
  }
}

}  // namespace
}  // namespace server_test
