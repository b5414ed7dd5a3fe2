// What any storage must keep and answer, one table of cases run on SQLite and on
// PostgreSQL: the same calls give the same results on both.
#include <gtest/gtest.h>

#include <functional>

#include "backends.h"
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

}  // namespace
}  // namespace server_test
