// What any storage must keep and answer, one table of cases run on SQLite and on
// PostgreSQL: the same calls give the same results on both. Then a running server
// and the operator commands on each backend: what a player and an operator see does
// not depend on where the leaderboard is kept.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "backends.h"
#include "failing_storage.h"
#include "server/cli.h"
#include "server/game_service.h"
#include "server/open_storage.h"

namespace server_test {
namespace {

using server::Storage;

struct StorageCase {
  const char* name;
  std::function<void(Storage&)> run;
};

Dto::排行榜玩家战绩 scored(int32_t mode, int32_t vehicle, int32_t score, int32_t play_time, const std::string& name) {
  Dto::排行榜玩家战绩 r = make_record(mode, vehicle, 1, 0, 0, play_time, name);
  r.数据->分数 = score;
  return r;
}

std::vector<std::string> names(const std::vector<Dto::排行榜基础数据>& page) {
  std::vector<std::string> out;
  for (const auto& e : page) out.push_back(e.name.value_or("?"));
  return out;
}

const StorageCase kCases[] = {
    {"SettingsAreKeptAndOverwritten",
     [](Storage& s) {
       EXPECT_EQ(s.setting(server::kAnnouncementKey), std::nullopt);
       s.set_setting(server::kAnnouncementKey, "周末双倍材料");
       s.set_setting(server::kLatestVersionKey, "0.4.1.0");
       s.set_setting(server::kAnnouncementKey, "维护结束");
       EXPECT_EQ(s.setting(server::kAnnouncementKey), "维护结束");
       EXPECT_EQ(s.setting(server::kLatestVersionKey), "0.4.1.0");
     }},
    {"RecordComesBackWhole",
     [](Storage& s) {
       const int32_t id = s.add_record(make_record(4, 101, 12, 34, 56, 600, "老玩家"), 1'700'000'000);
       const auto r = s.record(id);
       ASSERT_TRUE(r);
       EXPECT_EQ(r->数据->id, id);
       EXPECT_EQ(r->数据->name, "老玩家");
       EXPECT_EQ(r->数据->游戏模式, 4);
       EXPECT_EQ(r->数据->载具id, 101);
       EXPECT_EQ(r->数据->困难等级, 12);
       EXPECT_EQ(r->数据->困难进度, 34);
       EXPECT_EQ(r->数据->金钱, 56);
       EXPECT_EQ(r->数据->游戏时间, 600);
       EXPECT_EQ(r->数据->平台, "PC");
       EXPECT_EQ(r->数据->游戏版本, "0.4.0.4");
       EXPECT_EQ(r->武器列表, (std::vector<int32_t>{1, 12}));
       EXPECT_EQ(r->僚机武器列表, (std::vector<int32_t>{}));
       ASSERT_EQ(r->被动道具->size(), 1u);
       EXPECT_EQ((*r->被动道具)[0]->道具id, 10001);
       EXPECT_EQ((*r->被动道具)[0]->道具数量, 2);
       EXPECT_FALSE(s.record(id + 1000));
     }},
    {"PagesRankScoreThenShorterRunThenOlderEntry",
     [](Storage& s) {
       s.add_record(scored(1, 2, 500, 300, "b-slow"), 0);
       s.add_record(scored(1, 2, 900, 999, "a-best"), 0);
       s.add_record(scored(1, 2, 500, 200, "b-fast"), 0);
       s.add_record(scored(1, 2, 500, 300, "b-slow-later"), 0);
       s.add_record(scored(1, 3, 700, 100, "other-vehicle"), 0);
       s.add_record(scored(2, 2, 10'000, 1, "other-mode"), 0);
       EXPECT_EQ(names(s.page(1, 2, 50, 0)),
                 (std::vector<std::string>{"a-best", "b-fast", "b-slow", "b-slow-later"}));
       EXPECT_EQ(names(s.page(1, 0, 50, 0)),
                 (std::vector<std::string>{"a-best", "other-vehicle", "b-fast", "b-slow", "b-slow-later"}));
       EXPECT_EQ(names(s.page(1, 0, 2, 1)), (std::vector<std::string>{"other-vehicle", "b-fast"}));
       EXPECT_TRUE(s.page(1, 2, 50, 4).empty());
       EXPECT_TRUE(s.page(3, 0, 50, 0).empty());
     }},
    {"RecordsStoredTogetherAreRankedAsTheirPageShowsThem",
     [](Storage& s) {
       // 49 entries, then a group: the 50th place is still free, the rest compete for it
       // with each other as well as with the entries already kept.
       for (int i = 0; i < 49; ++i) s.add_record(scored(1, 5, 100, 10, "kept"), 0);
       const auto g1 = scored(1, 5, 50, 10, "fills-the-page"), g2 = scored(1, 5, 50, 10, "tie-behind"),
                  g3 = scored(1, 5, 50, 9, "shorter-run"), g4 = scored(1, 6, 1, 10, "own-vehicle");
       const auto stored = s.add_records({&g1, &g2, &g3, &g4}, 0);
       ASSERT_EQ(stored.size(), 4u);
       EXPECT_TRUE(stored[0].ranked);
       EXPECT_FALSE(stored[1].ranked) << "a tie goes behind the older entry";
       EXPECT_TRUE(stored[2].ranked) << "the shorter run goes ahead";
       EXPECT_TRUE(stored[3].ranked);
       EXPECT_LT(stored[0].id, stored[1].id);
       const auto page = s.page(1, 5, 50, 0);
       ASSERT_EQ(page.size(), 50u);
       EXPECT_EQ(page[49].id, stored[2].id);
       EXPECT_EQ(s.page(1, 6, 50, 0).front().id, stored[3].id);
     }},
    {"EntryIdsGrowAndARemovedEntryIsGone",
     [](Storage& s) {
       const int32_t a = s.add_record(scored(1, 1, 10, 1, "a"), 0);
       const int32_t b = s.add_record(scored(1, 1, 20, 1, "b"), 0);
       EXPECT_GT(b, a);
       EXPECT_TRUE(s.remove_record(b));
       EXPECT_FALSE(s.remove_record(b));
       EXPECT_FALSE(s.record(b));
       EXPECT_EQ(names(s.page(1, 0, 50, 0)), (std::vector<std::string>{"a"}));
       EXPECT_GT(s.add_record(scored(1, 1, 30, 1, "c"), 0), b) << "ids are not handed out again";
     }},
    {"SponsorsComeOldestFirst",
     [](Storage& s) {
       const int32_t first = s.add_sponsor("老板", 50, "加油");
       const int32_t second = s.add_sponsor("匿名", 5, "");
       EXPECT_GT(second, first);
       const auto list = s.sponsors();
       ASSERT_EQ(list.size(), 2u);
       EXPECT_EQ(list[0].id, first);
       EXPECT_EQ(list[0].名称, "老板");
       EXPECT_EQ(list[0].数值, 50);
       EXPECT_EQ(list[0].留言, "加油");
       EXPECT_EQ(list[1].留言, "");
     }},
    {"FeedbackComesNewestFirstWithinTheLimit",
     [](Storage& s) {
       for (int i = 0; i < 3; ++i) {
         server::FeedbackEntry e;
         e.kind = i;
         e.text = "卡顿\n第" + std::to_string(i) + "次";
         e.name = "玩家";
         e.version = "0.4.0.4";
         e.received_at = 1'700'000'000 + i;
         s.add_feedback(e);
       }
       const auto newest = s.feedback(2);
       ASSERT_EQ(newest.size(), 2u);
       EXPECT_EQ(newest[0].kind, 2);
       EXPECT_EQ(newest[0].text, "卡顿\n第2次");
       EXPECT_EQ(newest[0].received_at, 1'700'000'002);
       EXPECT_EQ(newest[1].kind, 1);
       EXPECT_GT(newest[0].id, newest[1].id);
       EXPECT_EQ(s.feedback(10).size(), 3u);
     }},
    {"NoticesQueueInOrder",
     [](Storage& s) {
       EXPECT_EQ(s.last_notice_id(), 0);
       EXPECT_TRUE(s.notices_after(0).empty());
       server::Notice panel;
       panel.kind = server::NoticeKind::panel;
       panel.text = "服务器将在5分钟后重启";
       panel.seconds = 4;
       server::Notice dialog;
       dialog.kind = server::NoticeKind::dialog;
       dialog.title = "维护";
       dialog.text = "今晚十点停机";
       const int64_t a = s.add_notice(panel);
       const int64_t b = s.add_notice(dialog);
       EXPECT_GT(b, a);
       EXPECT_EQ(s.last_notice_id(), b);
       const auto all = s.notices_after(0);
       ASSERT_EQ(all.size(), 2u);
       EXPECT_EQ(all[0].kind, server::NoticeKind::panel);
       EXPECT_EQ(all[0].seconds, 4);
       EXPECT_EQ(all[0].text, "服务器将在5分钟后重启");
       EXPECT_EQ(all[1].kind, server::NoticeKind::dialog);
       EXPECT_EQ(all[1].title, "维护");
       const auto later = s.notices_after(a);
       ASSERT_EQ(later.size(), 1u);
       EXPECT_EQ(later[0].id, b);
       EXPECT_TRUE(s.notices_after(b).empty());
     }},
};

class StorageCases : public ::testing::TestWithParam<std::tuple<Backend, int>> {};

TEST_P(StorageCases, Hold) {
  const auto [backend, index] = GetParam();
  TempDir dir;
  server::ServerSettings settings;
  if (backend == Backend::postgresql) {
    PgCluster* cluster = PgCluster::shared();
    if (!cluster) GTEST_SKIP() << PgCluster::skip_reason();
    settings.database = cluster->new_database();
  } else {
    settings.database = dir.file("server.db");
  }
  const auto storage = server::open_storage(settings);
  kCases[index].run(*storage);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StorageCases,
    ::testing::Combine(::testing::Values(Backend::sqlite, Backend::postgresql),
                       ::testing::Range(0, static_cast<int>(std::size(kCases)))),
    [](const ::testing::TestParamInfo<std::tuple<Backend, int>>& i) {
      return backend_name(std::get<0>(i.param)) + "_" + kCases[std::get<1>(i.param)].name;
    });



struct CliRun {
  int code;
  std::string out, err;
};

class ServerOnEachBackend : public OnEachBackend {
 protected:
  CliRun op(std::vector<std::string> args) {
    args.insert(args.end(), {"--db", database});
    std::ostringstream out, err;
    const int code = server::run_cli(args, out, err);
    return {code, out.str(), err.str()};
  }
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
  const auto one = page_of(client.ask(page_request(4, 101)));
  ASSERT_TRUE(one);
  ASSERT_EQ(one->size(), 1u);
  EXPECT_EQ((*one)[0].name, "低分");
  Dto::排行榜详细数据 ask;
  ask.id = stored->数据->id;
  const auto full = client.ask(SocketMsg(2, 1006, ask));
  ASSERT_TRUE(full);
  const auto* record = Protocol::payload_as<Dto::排行榜玩家战绩>(full->Value);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->武器列表, (std::vector<int32_t>{1, 12}));

  EXPECT_EQ(op({"remove-entry", std::to_string(stored->数据->id)}).code, 0);
  const auto after = page_of(client.ask(page_request(4, 0)));
  ASSERT_TRUE(after);
  ASSERT_EQ(after->size(), 1u);
  EXPECT_EQ((*after)[0].name, "低分");
  EXPECT_NE(op({"list-entries", "--mode", "4"}).out.find("低分"), std::string::npos);
}

TEST_P(ServerOnEachBackend, OperatorTextsSponsorsAndFeedback) {
  RunningServer server(test_settings(database));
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
  ASSERT_TRUE(client.ask(SocketMsg(2, 1009)));
  EXPECT_NE(op({"list-feedback"}).out.find("卡顿"), std::string::npos);
}

TEST_P(ServerOnEachBackend, NoticesReachConnectedClients) {
  RunningServer server(test_settings(database));
  TestClient client(server.port());
  ASSERT_TRUE(client.ask(SocketMsg(2, 1009)));
  ASSERT_EQ(op({"notice", "dialog", "维护", "今晚十点停机"}).code, 0);
  const auto got = client.receive();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->SubCode, 10001);
  const auto* d = Protocol::payload_as<Dto::服务器返回信息>(got->Value);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->信息, "今晚十点停机");
}

STEELSWARM_ON_EACH_BACKEND(ServerOnEachBackend);


TEST(DatabaseUnavailable, RequestsGetNoReplyRatherThanAnEmptyOne) {
  // An empty page or a refused submission would be taken for the truth; no reply
  // leaves the game waiting, as it does for a server that is away.
  // A database that cannot be reached at all.
  FailingStorage storage(FailingStorage::unreachable, "connection refused");
  server::ServerSettings settings;
  server::GameService service(storage, settings);
  server::Session session;
  const auto now = server::Clock::now();
  for (const SocketMsg& m : {SocketMsg(2, 1001, Dto::游戏信息{std::string("0.4.0.4")}), page_request(4, 0),
                             SocketMsg(2, 1005, make_record(1, 1, 1, 0, 0)), SocketMsg(2, 1009)}) {
    const auto out = service.handle(session, m, now);
    EXPECT_TRUE(out.replies.empty()) << m.SubCode;
    EXPECT_TRUE(out.keep) << m.SubCode;
  }
}

}  // namespace
}  // namespace server_test
