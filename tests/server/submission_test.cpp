// Which submitted records the server ranks: sound runs only, and only when they
// reach the page of their mode and vehicle.
#include <gtest/gtest.h>

#include <functional>

#include "server/sqlite_storage.h"
#include "server_fixture.h"

namespace server_test {
namespace {

// Sends records to a running server over a client connection and judges each by the reply: code
// 1005 with a record means ranked, 1005 without a value means refused or not on the page. Some
// tests also open the server's database file themselves, to seed a page or to see what was stored.
// The helpers and the fixture come first, then score, field, payload, page and spacing checks.
std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// False also covers a missing reply, so tests that must tell a refusal from silence assert the
// reply first.
bool ranked(const std::optional<SocketMsg>& reply) {
  return reply && reply->SubCode == 1005 && Protocol::payload_as<Dto::排行榜玩家战绩>(reply->Value) != nullptr;
}

// Members are built in this order and destroyed in reverse: the server needs the path in db, the
// client needs the server's port, and the directory outlives both.
class Submission : public ::testing::Test {
 protected:
  TempDir dir;
  std::string db = dir.file("server.db");
  RunningServer server{test_settings(db)};
  TestClient client{server.port()};

  std::optional<SocketMsg> submit(const Dto::排行榜玩家战绩& r) { return client.ask(SocketMsg(2, 1005, r)); }
};

TEST_F(Submission, ScoreMayBeOffByOneButNotMore) {
  struct Case {
    int32_t delta;
    bool accepted;
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{-1, true}, Case{2, false}, Case{-2, false}}) {
    // Built anew for each case so the deltas don't add up. By the formula in rescore below, the
    // score is 7 * 100 + 42 + 2 = 744, so 743 to 745 pass while 742 and 746 don't.
    Dto::排行榜玩家战绩 r = make_record(1, 101, 7, 42, 25'000);
    r.数据->分数 += c.delta;
    const auto reply = submit(r);
    ASSERT_TRUE(reply) << c.delta;
    EXPECT_EQ(ranked(reply), c.accepted) << "score off by " << c.delta;
    if (!c.accepted) { EXPECT_FALSE(reply->Value.has_value()); }
  }
}

TEST_F(Submission, InflatedScoreIsRefusedAndNotStored) {
  Dto::排行榜玩家战绩 r = make_record(1, 101, 7, 42, 25'000);
  r.数据->分数 = 99'999;
  const auto reply = submit(r);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->SubCode, 1005);
  EXPECT_FALSE(reply->Value.has_value());
  // A second handle on the file the server is using; it shows that the refused record wasn't
  // written, which the reply alone can't.
  server::SqliteStorage storage(db);
  EXPECT_TRUE(storage.page(1, 0, 50, 0).empty());
}

TEST_F(Submission, ImplausibleRecordsAreRefused) {
  using Edit = std::function<void(Dto::排行榜玩家战绩&)>;
  // Returns the edit as it is; it marks the cases that leave level, progress and money alone and
  // so need no rescore.
  auto fields = [](Edit e) { return e; };
  struct Case {
    const char* what;
    Edit edit;
    bool accepted;
  };
  // Makes the score agree with the edited fields, so that a refusal comes from the field's range
  // and not from a score mismatch. Progress 99 gives 3 * 100 + 99 + 5 = 404.
  const auto rescore = [](Dto::排行榜玩家战绩& r) {
    r.数据->分数 = r.数据->困难等级 * 100 + r.数据->困难进度 + r.数据->金钱 / 10000;
  };
  // Limits are tested in pairs, the last accepted value beside the first refused one. The name
  // limit counts characters, not bytes: 32 of these take 96 bytes in UTF-8 and still pass.
  const Case cases[] = {
      {"level 1000", [&](auto& r) { r.数据->困难等级 = 1000; rescore(r); }, true},
      {"level 1001", [&](auto& r) { r.数据->困难等级 = 1001; rescore(r); }, false},
      {"negative level", [&](auto& r) { r.数据->困难等级 = -1; rescore(r); }, false},
      {"progress 99", [&](auto& r) { r.数据->困难进度 = 99; rescore(r); }, true},
      {"progress 100", [&](auto& r) { r.数据->困难进度 = 100; rescore(r); }, false},
      {"progress -100", [&](auto& r) { r.数据->困难进度 = -100; rescore(r); }, false},
      {"negative money", [&](auto& r) { r.数据->金钱 = -10'000; rescore(r); }, false},
      {"negative play time", fields([](auto& r) { r.数据->游戏时间 = -1; }), false},
      {"mode 6", fields([](auto& r) { r.数据->游戏模式 = 6; }), false},
      {"vehicle 0", fields([](auto& r) { r.数据->载具id = 0; }), false},
      {"name of 32 characters", fields([](auto& r) { r.数据->name = repeat("钢", 32); }), true},
      {"name of 33 characters", fields([](auto& r) { r.数据->name = repeat("钢", 33); }), false},
      {"name with an escape", fields([](auto& r) { r.数据->name = "\x1b[31mred"; }), false},
      {"null name", fields([](auto& r) { r.数据->name.reset(); }), true},
      {"Android", fields([](auto& r) { r.数据->平台 = "安卓"; }), true},
      {"unknown platform", fields([](auto& r) { r.数据->平台 = "Console"; }), false},
      {"no platform", fields([](auto& r) { r.数据->平台.reset(); }), false},
      {"64 weapons", fields([](auto& r) { r.武器列表 = std::vector<int32_t>(64, 11); }), true},
      {"65 weapons", fields([](auto& r) { r.武器列表 = std::vector<int32_t>(65, 11); }), false},
      {"weapon id 0", fields([](auto& r) { r.僚机武器列表 = std::vector<int32_t>{0}; }), false},
      {"null item", fields([](auto& r) { r.被动道具->push_back(nullptr); }), false},
      {"zero items held", fields([](auto& r) { (*r.被动道具)[0]->道具数量 = 0; }), false},
      {"null lists", fields([](auto& r) { r.武器列表.reset(); r.被动道具.reset(); }), true},
      {"no entry", fields([](auto& r) { r.数据.reset(); }), false},
  };
  // All cases share one connection and one page. The few accepted runs don't fill it, so a false
  // result means the record was refused, not crowded out.
  for (const Case& c : cases) {
    Dto::排行榜玩家战绩 r = make_record(2, 401, 3, 10, 50'000);
    // Fresh item objects per case: the record shares them otherwise.
    r.被动道具 = std::vector<std::shared_ptr<Dto::排行榜数据_被动道具>>{std::make_shared<Dto::排行榜数据_被动道具>(10002, 1)};
    c.edit(r);
    EXPECT_EQ(ranked(submit(r)), c.accepted) << c.what;
  }
}

TEST_F(Submission, OtherPayloadsAreNotRanked) {
  const auto reply = client.ask(SocketMsg(2, 1005, Dto::公告{std::string("x")}));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->SubCode, 1005);
  EXPECT_FALSE(reply->Value.has_value());
  // No payload at all, sent on the same connection: the wrong payload type before it didn't end
  // the session.
  const auto bare = client.ask(SocketMsg(2, 1005));
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->Value.has_value());
}

TEST_F(Submission, RecordBelowAFullPageIsStoredButNotRanked) {
  {
    server::SqliteStorage storage(db);
    // Written straight to the storage, past the server's checks. Level 20 with progress 0 to 49
    // scores 2000 to 2049, so the 50th place stands at 2000.
    for (int i = 0; i < 50; ++i) storage.add_record(make_record(4, 101, 20, i, 0), 0);
  }
  // Below all 50 on vehicle 101: stored, not ranked.
  EXPECT_FALSE(ranked(submit(make_record(4, 101, 1, 0, 0, 100, "慢"))));
  // The same run in another mode, or on a vehicle with an empty page, is ranked.
  EXPECT_TRUE(ranked(submit(make_record(1, 101, 1, 0, 0))));
  EXPECT_TRUE(ranked(submit(make_record(4, 201, 1, 0, 0))));
  // A run better than the 50th enters.
  EXPECT_TRUE(ranked(submit(make_record(4, 101, 20, 5, 0, 50))));

  server::SqliteStorage storage(db);
  // Skips the first 50 of the 52 records now stored for this mode and vehicle. The two left are
  // the seeded run pushed off the page and, last, the slow one.
  const auto deeper = storage.page(4, 101, 10, 50);
  ASSERT_EQ(deeper.size(), 2u);
  EXPECT_EQ(deeper.back().name, "慢");
}

TEST(SubmissionSpacing, OneRankedRecordPerConnectionPerInterval) {
  TempDir dir;
  auto settings = test_settings(dir.file("server.db"));
  // Long enough not to run out during the test, and set before the server is built from these
  // settings.
  settings.submission_interval = std::chrono::hours(1);
  RunningServer server(settings);
  TestClient first(server.port());
  EXPECT_TRUE(ranked(first.ask(SocketMsg(2, 1005, make_record(1, 1, 2, 0, 0)))));
  // A better run than the first, on a page with room, so only the interval can keep it from being
  // ranked.
  EXPECT_FALSE(ranked(first.ask(SocketMsg(2, 1005, make_record(1, 1, 3, 0, 0)))));
  TestClient second(server.port());
  // The very run just turned down passes on another connection: the interval is counted per
  // connection, not for the whole server.
  EXPECT_TRUE(ranked(second.ask(SocketMsg(2, 1005, make_record(1, 1, 3, 0, 0)))));
}

}  // namespace
}  // namespace server_test
