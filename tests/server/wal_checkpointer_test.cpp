// The serving storage's checkpoints run on a thread of their own: a long write-ahead
// log is copied back into the file without a commit doing it, and nothing is lost.
#include <gtest/gtest.h>

#include <filesystem>

#include "server/sqlite_storage.h"
#include "server_fixture.h"

namespace server_test {
namespace {

TEST(WalCheckpointer, ALongLogIsCheckpointedBesideTheCommits) {
  TempDir dir;
  const std::string db = dir.file("server.db");
  int stored = 0;
  {
    server::SqliteStorage storage(db);
    storage.checkpoint_in_background();
    // Each commit appends a few pages; well past the checkpoint length in all.
    for (; stored < 1500 && storage.background_checkpoints() == 0; ++stored)
      storage.add_record(make_record(1, 101 + stored % 7, stored % 50, 0, 0), 0);
    EXPECT_TRUE(eventually([&] { return storage.background_checkpoints() > 0; }));
    // The log is only added to after the checkpoint; commits go on as before.
    for (int i = 0; i < 20; ++i, ++stored) storage.add_record(make_record(2, 101, 1, 0, 0), 0);
  }
  server::SqliteStorage reopened(db);
  server::Statement q(reopened.db(), "SELECT COUNT(*) FROM records");
  ASSERT_TRUE(q.step());
  EXPECT_EQ(q.column_int(0), stored);
}

TEST(WalCheckpointer, TheCheckpointsCopyTheLogIntoTheFile) {
  // Until the pages are copied back the file keeps its size, however much is committed.
  TempDir dir;
  const std::string db = dir.file("server.db");
  server::SqliteStorage storage(db);
  storage.checkpoint_in_background();
  const auto before = std::filesystem::file_size(db);
  for (int i = 0; i < 1500 && storage.background_checkpoints() == 0; ++i)
    storage.add_record(make_record(1, 101 + i % 7, i % 50, 0, 0), 0);
  EXPECT_TRUE(eventually([&] { return std::filesystem::file_size(db) > before; }));
}

TEST(WalCheckpointer, UnderSteadyCommitsTheLogStartsOver) {
  // No passive checkpoint catches up with commits that never pause, so the log would
  // grow for as long as they go on.
  TempDir dir;
  const std::string db = dir.file("server.db");
  server::SqliteStorage storage(db);
  storage.checkpoint_in_background(server::WalCheckpointer::kCheckpointPages);
  for (int i = 0; i < 20'000 && storage.background_restarts() == 0; ++i)
    storage.add_record(make_record(1, 101 + i % 7, i % 50, 0, 0), 0);
  EXPECT_GT(storage.background_restarts(), 0);
}

}  // namespace
}  // namespace server_test
