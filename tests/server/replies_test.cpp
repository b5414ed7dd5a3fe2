// Each message the game sends, answered by a real server over a socket.
#include <gtest/gtest.h>

#include "server/sqlite_storage.h"
#include "server_fixture.h"

namespace server_test {
namespace {

// Sends the game's messages to a running server and checks the codes and payloads that come back.
// Each test starts with an empty database, a server on it and one connected client, built in that
// order because each needs the one before. Where a test has to prepare data or see what was
// stored, it opens the same file through a second SqliteStorage beside the server. Reads of that
// kind come after a request has been answered, so that the messages sent before it have been
// handled.
class Replies : public ::testing::Test {
 protected:
  TempDir dir;
  std::string db = dir.file("server.db");
  RunningServer server{test_settings(db)};
  TestClient client{server.port()};
};

TEST_F(Replies, HelloGetsTheAnnouncementThenTheLatestVersion) {
  {
    // Written after the server has started, so the hello must be answered from the database's
    // present content, not from values read at startup.
    server::SqliteStorage storage(db);
    storage.set_setting(server::kAnnouncementKey, "今晚维护");
    storage.set_setting(server::kLatestVersionKey, "0.5.0.0");
  }
  client.send(SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")}));
  const auto first = client.receive();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->OpCode, 2);
  EXPECT_EQ(first->SubCode, 1003);
  const auto* notice = Protocol::payload_as<Dto::公告>(first->Value);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->内容, "今晚维护");
  const auto second = client.receive();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->SubCode, 1007);
  const auto* info = Protocol::payload_as<Dto::游戏信息>(second->Value);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->游戏版本, "0.5.0.0");
}

TEST_F(Replies, HelloBeforeAnythingIsPublishedReportsTheClientAsCurrent) {
  client.send(SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")}));
  const auto first = client.receive();
  const auto second = client.receive();
  ASSERT_TRUE(first && second);
  ASSERT_NE(Protocol::payload_as<Dto::公告>(first->Value), nullptr);
  // The announcement is sent even when there is none, with an empty text, so the client can count
  // on two replies to a hello.
  EXPECT_EQ(Protocol::payload_as<Dto::公告>(first->Value)->内容, "");
  ASSERT_NE(Protocol::payload_as<Dto::游戏信息>(second->Value), nullptr);
  // With no published version, the server gives back the version the client itself sent.
  EXPECT_EQ(Protocol::payload_as<Dto::游戏信息>(second->Value)->游戏版本, "0.4.0.4");
}

TEST_F(Replies, EmptyLeaderboardIsStillAnArray) {
  // Covers both forms of the request: 0 for the board across vehicles, 101 for one vehicle.
  for (int32_t vehicle : {0, 101}) {
    const auto reply = client.ask(page_request(4, vehicle));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->SubCode, 1004);
    const auto page = page_of(reply);
    // An optional without a value means the payload was not an entry array; an empty array is a
    // value and passes.
    ASSERT_TRUE(page) << "the reply must be an entry array";
    EXPECT_TRUE(page->empty());
  }
}

TEST_F(Replies, SubmittedRecordComesBackWithItsIdAndCanBeFetched) {
  const Dto::排行榜玩家战绩 sent = make_record(4, 101, 7, 42, 25'000, 321, "钢铁");
  const auto reply = client.ask(SocketMsg(2, 1005, sent));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->SubCode, 1005);
  const auto* stored = Protocol::payload_as<Dto::排行榜玩家战绩>(reply->Value);
  ASSERT_NE(stored, nullptr) << "a record on an empty board is ranked";
  ASSERT_TRUE(stored->数据);
  EXPECT_GT(stored->数据->id, 0);
  // 7 * 100 + 42 = 742 from level and progress, plus 2 points from the rest of the record.
  EXPECT_EQ(stored->数据->分数, 744);

  const auto page = page_of(client.ask(page_request(4, 0)));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->size(), 1u);
  EXPECT_EQ((*page)[0].id, stored->数据->id);
  EXPECT_EQ((*page)[0].name, "钢铁");
  EXPECT_EQ((*page)[0].游戏时间, 321);
  EXPECT_EQ((*page)[0].载具id, 101);
  EXPECT_EQ((*page)[0].平台, "PC");
  EXPECT_EQ((*page)[0].游戏模式, 4);

  Dto::排行榜详细数据 ask;
  // The page carries short entries; the id taken from the submission reply fetches the full record
  // with its weapons and items.
  ask.id = stored->数据->id;
  ask.游戏模式 = 4;
  const auto full = client.ask(SocketMsg(2, 1006, ask));
  ASSERT_TRUE(full);
  EXPECT_EQ(full->SubCode, 1006);
  const auto* record = Protocol::payload_as<Dto::排行榜玩家战绩>(full->Value);
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(record->数据);
  EXPECT_EQ(record->数据->困难等级, 7);
  EXPECT_EQ(record->数据->困难进度, 42);
  EXPECT_EQ(record->数据->金钱, 25'000);
  EXPECT_EQ(record->数据->游戏版本, "0.4.0.4");
  EXPECT_EQ(record->武器列表, (std::vector<int32_t>{1, 12}));
  // The list must be present and empty: a missing one is a different value in the protocol, and
  // this check tells the two apart.
  ASSERT_TRUE(record->僚机武器列表);
  EXPECT_TRUE(record->僚机武器列表->empty());
  ASSERT_TRUE(record->被动道具);
  ASSERT_EQ(record->被动道具->size(), 1u);
  EXPECT_EQ((*record->被动道具)[0]->道具id, 10001);
  EXPECT_EQ((*record->被动道具)[0]->道具数量, 2);
}

TEST_F(Replies, UnknownRecordIdGetsAReplyWithoutPayload) {
  // The board is empty, so no id can match; the three stand for zero, a plausible id and a
  // negative one.
  for (int32_t id : {0, 999, -5}) {
    Dto::排行榜详细数据 ask;
    ask.id = id;
    const auto reply = client.ask(SocketMsg(2, 1006, ask));
    ASSERT_TRUE(reply);
    // The reply still arrives under the request's code, so a client waiting for it is not left
    // hanging.
    EXPECT_EQ(reply->SubCode, 1006);
    EXPECT_FALSE(reply->Value.has_value()) << id;
  }
}

TEST_F(Replies, SponsorListIsAnArrayInEntryOrder) {
  auto empty = client.ask(SocketMsg(2, 1009));
  ASSERT_TRUE(empty);
  const auto* none = Protocol::payload_as<Protocol::RecordArray<Dto::赞助详细数据>>(empty->Value);
  // With no sponsors the payload is an array of length zero, not a missing payload.
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->empty());
  {
    // Added behind the running server's back; the next request must show them, so an earlier empty
    // answer may not be reused.
    server::SqliteStorage storage(db);
    storage.add_sponsor("甲", 5, "a");
    storage.add_sponsor("乙", 10, "b");
  }
  const auto reply = client.ask(SocketMsg(2, 1009));
  ASSERT_TRUE(reply);
  const auto* list = Protocol::payload_as<Protocol::RecordArray<Dto::赞助详细数据>>(reply->Value);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0]->名称, "甲");
  EXPECT_EQ((*list)[0]->数值, 5);
  EXPECT_EQ((*list)[0]->留言, "a");
  EXPECT_EQ((*list)[1]->名称, "乙");
  // Ids grow in the order of entry, which is the order of the list; the larger amount of the
  // second sponsor does not move it up.
  EXPECT_LT((*list)[0]->id, (*list)[1]->id);
}

TEST_F(Replies, FeedbackAndActivityGetNoReplyAndFeedbackIsStored) {
  Dto::反馈数据 fb;
  fb.类型 = 2;
  fb.内容 = "炮台太强";
  fb.名称 = "玩家";
  fb.游戏版本 = "0.4.0.4";
  client.send(SocketMsg(2, 1008, fb));
  client.send(SocketMsg(5, 10003, Dto::动态数据{Dto::DateTime::LocalNow()}));
  // The next message is the reply to the request after them: nothing came before it.
  const auto reply = client.ask(SocketMsg(2, 1009));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->OpCode, 2);
  EXPECT_EQ(reply->SubCode, 1009);

  // Opened after the sponsor reply: by then the feedback sent earlier on the same connection has
  // been stored.
  server::SqliteStorage storage(db);
  const auto stored = storage.feedback(10);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].kind, 2);
  EXPECT_EQ(stored[0].text, "炮台太强");
  EXPECT_EQ(stored[0].name, "玩家");
  EXPECT_EQ(stored[0].version, "0.4.0.4");
}

TEST_F(Replies, FeedbackIsCappedPerMinuteAndInLength) {
  Dto::反馈数据 fb;
  fb.内容 = std::string(3000, 'x');
  // All eight go out on one connection without a pause, well within the minute that the cap
  // covers.
  for (int i = 0; i < 8; ++i) client.send(SocketMsg(2, 1008, fb));
  ASSERT_TRUE(client.ask(SocketMsg(2, 1009)));
  server::SqliteStorage storage(db);
  // The limit of 100 is far above the eight sent, so a count of five comes from the server's cap
  // and not from this query.
  const auto stored = storage.feedback(100);
  ASSERT_EQ(stored.size(), 5u);
  // Text that is too long is cut from 3000 to 2000 and kept, not refused. The letter x is one
  // byte, so bytes and characters agree here.
  EXPECT_EQ(stored[0].text.size(), 2000u);
}

}  // namespace
}  // namespace server_test
