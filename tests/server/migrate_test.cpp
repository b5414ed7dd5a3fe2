// Moving a SQLite leaderboard into PostgreSQL: everything arrives under its old ids,
// the ids go on after them, and a second move into the same database is refused.
#include <gtest/gtest.h>

#include <sstream>

#include "pg_cluster.h"
#include "server/cli.h"
#include "server/postgres_storage.h"
#include "server/sqlite_storage.h"
#include "server_fixture.h"

namespace server_test {
namespace {

struct CliRun {
  int code;
  std::string out, err;
};

// Runs the command inside the test process, so its exit code and both its outputs can be checked
// without starting a program.
CliRun cli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = server::run_cli(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(Migrate, ASqliteLeaderboardMovesWholeUnderItsIds) {
  PgCluster* cluster = PgCluster::shared();
  if (!cluster) GTEST_SKIP() << PgCluster::skip_reason();
  const std::string url = cluster->new_database();
  TempDir dir;
  const std::string file = dir.file("server.db");
  int32_t last_id = 0;
  {
    // The block ends the storage before the move reads the file.
    server::SqliteStorage s(file);
    s.set_setting(server::kAnnouncementKey, "搬家了");
    // The vehicles alternate between 101 and 102, and the fresh file numbers the six records from
    // 1, so last_id ends as 6.
    for (int i = 0; i < 6; ++i) last_id = s.add_record(make_record(4, 101 + i % 2, 10 + i, i, 0, 100 + i, "玩家" + std::to_string(i)), 1000 + i);
    // Leaves five records. The gap shows whether the move keeps the ids or numbers the rows anew,
    // since renumbering would close it.
    s.remove_record(2);  // a gap in the ids
    s.add_sponsor("老板", 20, "加油");
    server::FeedbackEntry f;
    f.kind = 1;
    f.text = "卡顿";
    f.name = "玩家";
    f.received_at = 1'700'000'000;
    s.add_feedback(f);
    server::Notice n;
    n.kind = server::NoticeKind::dialog;
    n.title = "维护";
    n.text = "今晚";
    s.add_notice(n);
  }
  const CliRun moved = cli({"migrate", "--from", file, "--to", url});
  ASSERT_EQ(moved.code, 0) << moved.err;
  EXPECT_NE(moved.out.find("moved 5 entries"), std::string::npos) << moved.out;

  server::SqliteStorage before(file);
  server::PostgresStorage after(url);
  // Vehicle 0 asks for all vehicles. Comparing position by position checks the ranking along with
  // the ids.
  for (const int32_t vehicle : {0, 101, 102}) {
    const auto a = before.page(4, vehicle, 50, 0), b = after.page(4, vehicle, 50, 0);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].id, b[i].id);
      EXPECT_EQ(a[i].name, b[i].name);
      EXPECT_EQ(a[i].分数, b[i].分数);
      // Pages carry only the basic data, so the full record is fetched from both sides to compare
      // progress, weapons and items too.
      const auto ra = before.record(a[i].id), rb = after.record(b[i].id);
      ASSERT_TRUE(ra && rb);
      EXPECT_EQ(ra->数据->困难进度, rb->数据->困难进度);
      EXPECT_EQ(ra->武器列表, rb->武器列表);
      EXPECT_EQ((*ra->被动道具)[0]->道具数量, (*rb->被动道具)[0]->道具数量);
    }
  }
  EXPECT_FALSE(after.record(2));
  EXPECT_EQ(after.setting(server::kAnnouncementKey), "搬家了");
  ASSERT_EQ(after.sponsors().size(), 1u);
  EXPECT_EQ(after.sponsors()[0].留言, "加油");
  ASSERT_EQ(after.feedback(10).size(), 1u);
  EXPECT_EQ(after.feedback(10)[0].received_at, 1'700'000'000);
  ASSERT_EQ(after.notices_after(0).size(), 1u);
  EXPECT_EQ(after.notices_after(0)[0].title, "维护");
  // Rows copied with their ids do not move PostgreSQL's own counter by themselves. If it were left
  // at its start, the next record would collide with a moved one.
  EXPECT_GT(after.add_record(make_record(4, 101, 1, 0, 0), 0), last_id) << "new ids come after the moved ones";
  EXPECT_GT(after.add_notice(server::Notice{}), after.notices_after(0)[0].id);

  // Exit code 1 stands for a move that was tried and failed, 2 for a command line that was not
  // accepted.
  const CliRun again = cli({"migrate", "--from", file, "--to", url});
  EXPECT_EQ(again.code, 1);
  EXPECT_NE(again.err.find("already holds"), std::string::npos) << again.err;
  // Five moved entries and the one added above make six; a repeated move would have added to them.
  EXPECT_EQ(after.page(4, 0, 50, 0).size(), 6u) << "nothing was added by the refused move";
}

TEST(Migrate, BadCommandLinesAreRefused) {
  TempDir dir;
  EXPECT_EQ(cli({"migrate"}).code, 2);
  EXPECT_EQ(cli({"migrate", "--from", dir.file("a.db")}).code, 2);
  EXPECT_EQ(cli({"migrate", "--from", dir.file("a.db"), "--to", dir.file("b.db")}).code, 2) << "the target is a URL";
  // This command line is well formed, so it gets past the check of the arguments and fails in the
  // work itself, hence 1 and not 2.
  EXPECT_EQ(cli({"migrate", "--from", dir.file("missing.db"), "--to", "postgresql://u@127.0.0.1:1/x"}).code, 1);
}

}  // namespace
}  // namespace server_test
