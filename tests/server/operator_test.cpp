// The operator commands, run on the database of a live server: what they change
// is what the next client sees, and notices reach every connected client.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "server/cli.h"
#include "server/sqlite_storage.h"
#include "server_fixture.h"

namespace server_test {
namespace {

struct CliRun {
  int code;
  std::string out, err;
};

// Runs the command line inside the test process, with string streams in place of the terminal, so
// exit code and both outputs can be compared directly.
CliRun cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = server::run_cli(args, out, err);
  return {code, out.str(), err.str()};
}

class Operator : public ::testing::Test {
 protected:
  TempDir dir;
  std::string db = dir.file("server.db");
  // Declared after the folder and the path because it needs both. Members are destroyed in
  // reverse, so the server stops before its database folder goes.
  RunningServer server{test_settings(db)};

  CliRun op(std::vector<std::string> args) {
    // Every command is pointed at the live server's own database, which is how its changes get
    // there.
    args.insert(args.end(), {"--db", db});
    return cli(args);
  }

  using Hello = std::pair<std::string, std::string>;

  /// The announcement and the latest version a client is told on connecting.
  Hello hello() {
    // A new connection each time, since both messages are sent in answer to the client's version
    // message. The announcement comes first, then the version.
    TestClient client(server.port());
    client.send(SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")}));
    const auto a = client.receive();
    const auto v = client.receive();
    // A missing reply is recorded here and shows as "?" below; ASSERT cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(a && v);
    const auto* text = a ? Protocol::payload_as<Dto::公告>(a->Value) : nullptr;
    const auto* version = v ? Protocol::payload_as<Dto::游戏信息>(v->Value) : nullptr;
    return {text ? text->内容.value_or("?") : "?", version ? version->游戏版本.value_or("?") : "?"};
  }
};

TEST_F(Operator, AnnouncementAndVersionReachTheNextClient) {
  // With nothing stored yet the announcement is empty, but both messages are still sent.
  EXPECT_EQ(hello(), Hello("", "0.4.0.4"));
  EXPECT_EQ(op({"announce", "周末双倍材料"}).code, 0);
  EXPECT_EQ(op({"set-version", "0.4.1.0"}).code, 0);
  EXPECT_EQ(hello(), Hello("周末双倍材料", "0.4.1.0"));
}

TEST_F(Operator, SponsorsAddedShowInTheList) {
  EXPECT_EQ(op({"add-sponsor", "老板", "20", "加油"}).code, 0);
  EXPECT_EQ(op({"add-sponsor", "匿名", "5"}).code, 0);
  TestClient client(server.port());
  const auto reply = client.ask(SocketMsg(2, 1009));
  ASSERT_TRUE(reply);
  const auto* list = Protocol::payload_as<Protocol::RecordArray<Dto::赞助详细数据>>(reply->Value);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0]->名称, "老板");
  EXPECT_EQ((*list)[0]->数值, 20);
  EXPECT_EQ((*list)[0]->留言, "加油");
  // A sponsor added without a message is listed with an empty one, not with a missing value.
  EXPECT_EQ((*list)[1]->留言, "");
}

TEST_F(Operator, RemovedEntryLeavesThePageAndTheListing) {
  TestClient client(server.port());
  const auto cheat = client.ask(SocketMsg(2, 1005, make_record(4, 101, 900, 0, 0, 10, "外挂")));
  const auto fair = client.ask(SocketMsg(2, 1005, make_record(4, 101, 30, 0, 0, 10, "正常")));
  ASSERT_TRUE(cheat && fair);
  // The server's reply to an upload carries the id it gave the entry, which the remove command
  // needs.
  const int32_t cheat_id = Protocol::payload_as<Dto::排行榜玩家战绩>(cheat->Value)->数据->id;

  const CliRun listed = op({"list-entries", "--mode", "4"});
  EXPECT_EQ(listed.code, 0);
  EXPECT_NE(listed.out.find("外挂"), std::string::npos);
  // The earlier position in the printed text is the higher rank.
  EXPECT_LT(listed.out.find("外挂"), listed.out.find("正常")) << "best first";

  EXPECT_EQ(op({"remove-entry", std::to_string(cheat_id)}).code, 0);
  // Exit code 1 means that the command was understood but found nothing to remove; a malformed id
  // gives 2.
  EXPECT_EQ(op({"remove-entry", std::to_string(cheat_id)}).code, 1) << "already gone";
  const auto page = page_of(client.ask(page_request(4, 0)));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->size(), 1u);
  EXPECT_EQ((*page)[0].name, "正常");
  EXPECT_EQ(op({"list-entries", "--mode", "4"}).out.find("外挂"), std::string::npos);
  Dto::排行榜详细数据 ask;
  ask.id = cheat_id;
  const auto gone = client.ask(SocketMsg(2, 1006, ask));
  ASSERT_TRUE(gone);
  // Asking for the details of a removed entry is still answered, with no payload, so the client is
  // not left waiting.
  EXPECT_FALSE(gone->Value.has_value());
}

TEST_F(Operator, FeedbackListingEscapesControlCharacters) {
  TestClient client(server.port());
  Dto::反馈数据 fb;
  fb.类型 = 1;
  // ESC ]0; up to the BEL is the terminal sequence that sets the window title. Printed raw, a
  // player's text would act on the operator's terminal, and the line break could imitate a further
  // entry.
  fb.内容 = "卡顿\x1b]0;owned\x07\n第二行";
  fb.名称 = "玩家";
  client.send(SocketMsg(2, 1008, fb));
  // Feedback is sent without waiting for a reply. The answer to this second request on the same
  // connection shows that the feedback was handled before the listing is read.
  ASSERT_TRUE(client.ask(SocketMsg(2, 1009)));
  const CliRun listed = op({"list-feedback"});
  EXPECT_EQ(listed.code, 0);
  EXPECT_NE(listed.out.find("卡顿\\x1b]0;owned\\x07\\n第二行"), std::string::npos) << listed.out;
  EXPECT_EQ(listed.out.find('\x1b'), std::string::npos);
}

TEST_F(Operator, NoticesReachEveryConnectedClient) {
  TestClient a(server.port()), b(server.port());
  // Both are registered once they have been answered.
  ASSERT_TRUE(a.ask(SocketMsg(2, 1009)));
  ASSERT_TRUE(b.ask(SocketMsg(2, 1009)));
  ASSERT_EQ(op({"notice", "panel", "4", "服务器将在5分钟后重启"}).code, 0);
  ASSERT_EQ(op({"notice", "dialog", "维护", "今晚十点停机"}).code, 0);
  // Each client gets its own copy of both notices, in the order they were queued.
  for (TestClient* c : {&a, &b}) {
    const auto panel = c->receive();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->OpCode, 5);
    EXPECT_EQ(panel->SubCode, 10002);
    const auto* p = Protocol::payload_as<Dto::服务器返回信息>(panel->Value);
    ASSERT_NE(p, nullptr);
    // The panel's display time in seconds travels in the response code field.
    EXPECT_EQ(p->响应代码, 4);
    EXPECT_EQ(p->信息, "服务器将在5分钟后重启");
    const auto dialog = c->receive();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->SubCode, 10001);
    const auto* d = Protocol::payload_as<Dto::服务器返回信息>(dialog->Value);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->标题, "维护");
    EXPECT_EQ(d->信息, "今晚十点停机");
  }
}

TEST_F(Operator, NoticesQueuedBeforeTheServerStartedAreNotReplayed) {
  // The fixture's server already runs on its own database, so a second one is needed where a
  // notice can be queued before any server starts.
  TempDir other;
  const std::string db2 = other.file("server.db");
  ASSERT_EQ(cli({"notice", "panel", "3", "旧消息", "--db", db2}).code, 0);
  RunningServer late(test_settings(db2));
  TestClient c(late.port());
  // The answer proves that the late server is up and knows this client before the new notice is
  // queued.
  ASSERT_TRUE(c.ask(SocketMsg(2, 1009)));
  ASSERT_EQ(cli({"notice", "panel", "3", "新消息", "--db", db2}).code, 0);
  // A replayed old notice would arrive first and fail the text check below.
  const auto got = c.receive();
  ASSERT_TRUE(got);
  const auto* p = Protocol::payload_as<Dto::服务器返回信息>(got->Value);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->信息, "新消息");
}

TEST(OperatorUsage, BadCommandLinesAreRefused) {
  TempDir dir;
  const std::string db = dir.file("server.db");
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  // Help and version succeed with 0; wrong commands, missing arguments and values out of range all
  // give 2. Port 70000 is above the 65535 limit, and a notice must show for at least one second.
  const Case cases[] = {
      {{"--help"}, 0},
      {{"--version"}, 0},
      {{"frobnicate", "--db", db}, 2},
      {{"announce", "--db", db}, 2},
      {{"add-sponsor", "x", "-5", "--db", db}, 2},
      {{"add-sponsor", "x", "lots", "--db", db}, 2},
      {{"notice", "panel", "0", "text", "--db", db}, 2},
      {{"notice", "banner", "3", "text", "--db", db}, 2},
      {{"remove-entry", "abc", "--db", db}, 2},
      {{"list-entries", "--db", db}, 2},
      {{"--port", "70000"}, 2},
      {{"--port"}, 2},
      {{"serve", "extra"}, 2},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const auto& a : c.args) line += a + " ";
    EXPECT_EQ(cli(c.args).code, c.code) << line;
  }
  EXPECT_NE(cli({"--help"}).out.find("notice panel SECONDS TEXT"), std::string::npos);
}

TEST(OperatorUsage, ConfigFileSetsTheServerAndFlagsOverrideIt) {
  TempDir dir;
  const std::string config = dir.file("server.conf");
  std::ofstream(config) << "# test server\nhost = 127.0.0.1\nport = 6666\ndb = " << dir.file("from-config.db")
                        << "\nidle_timeout = 30\n";
  EXPECT_EQ(cli({"announce", "hi", "--config", config}).code, 0);
  EXPECT_EQ(cli({"announce", "elsewhere", "--config", config, "--db", dir.file("from-flag.db")}).code, 0);
  // The two files are read directly: the first command used the path from the config file, while
  // in the second the flag won and left the first file's text unchanged.
  EXPECT_EQ(server::SqliteStorage(dir.file("from-config.db")).setting(server::kAnnouncementKey), "hi");
  EXPECT_EQ(server::SqliteStorage(dir.file("from-flag.db")).setting(server::kAnnouncementKey), "elsewhere");

  server::ServerSettings s;
  std::string error;
  ASSERT_TRUE(server::load_config_file(s, config, error)) << error;
  EXPECT_EQ(s.idle_timeout, std::chrono::seconds(30));
  // Opening the file again empties it, so the unknown key is its only line and the sole reason for
  // the refusal.
  std::ofstream(config) << "colour = blue\n";
  EXPECT_FALSE(server::load_config_file(s, config, error));
  EXPECT_EQ(cli({"announce", "hi", "--config", config}).code, 2);
}

}  // namespace
}  // namespace server_test
