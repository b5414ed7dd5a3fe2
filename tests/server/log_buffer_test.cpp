// The server's log: info lines are written in blocks, not one write each; a warning
// or an error goes out at once behind the info lines before it; a full buffer, the
// server's flush, an exit and a crash write what is waiting.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "server/log.h"
#include "server/settings.h"
#include "server/sqlite_storage.h"
#include "server/sqlite_statement.h"
#include "server_fixture.h"

namespace server_test {
namespace {

/// Standard error goes to a file while the object lives.
class CapturedStderr {
 public:
  explicit CapturedStderr(const std::string& path) : path_(path) {
    // Lines still waiting from earlier go to the old standard error, or they would turn up in this
    // test's file.
    server::flush_log();
    // A second descriptor for the real standard error, kept so that the destructor can put it
    // back.
    saved_ = ::dup(STDERR_FILENO);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
    server::set_quiet(false);
  }
  ~CapturedStderr() {
    // The flush has to come before the descriptor is restored; afterwards the waiting lines would
    // miss the file.
    server::flush_log();
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    server::set_quiet(false);
  }
  // Reads the file afresh on each call and flushes nothing, so it shows just what the log has
  // really written so far.
  std::string text() const {
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::string path_;
  int saved_ = -1;
};

TEST(LogBuffer, InfoLinesWaitAndWarningsGoOutAtOnceInOrder) {
  TempDir dir;
  CapturedStderr err(dir.file("log"));
  server::log_info("record 1 stored");
  server::log_info("record 2 stored");
  EXPECT_EQ(err.text(), "") << "info lines wait for the flush";
  server::log_warning("accept failed");
  const std::string after_warning = err.text();
  // The positions in the text give the order of writing, which the comparisons below check.
  const auto one = after_warning.find("info record 1 stored"), two = after_warning.find("info record 2 stored"),
             warn = after_warning.find("warning accept failed");
  ASSERT_NE(one, std::string::npos) << after_warning;
  ASSERT_NE(two, std::string::npos);
  ASSERT_NE(warn, std::string::npos);
  EXPECT_LT(one, two);
  EXPECT_LT(two, warn);
  server::log_info("record 3 stored");
  EXPECT_EQ(err.text().find("record 3"), std::string::npos);
  server::flush_log();
  EXPECT_NE(err.text().find("info record 3 stored"), std::string::npos);
  server::log_error("disk gone");
  EXPECT_NE(err.text().find("error disk gone"), std::string::npos);
}

TEST(LogBuffer, AFullBufferIsWrittenWithoutAFlush) {
  TempDir dir;
  CapturedStderr err(dir.file("log"));
  const std::string line(200, 'x');
  std::size_t logged = 0;
  // Only the message text is counted, not what the log adds to each line, so the buffer has
  // certainly been filled when the loop ends.
  while (logged < server::kLogBufferBytes + 1024) {
    server::log_info(line);
    logged += line.size();
  }
  EXPECT_GE(err.text().size(), server::kLogBufferBytes);
}

TEST(LogBuffer, WaitingLinesAreWrittenAtExitAndOnACrash) {
  // The threadsafe style starts the test program anew for the child instead of going on from a
  // fork, so the child does not inherit the state of other threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        server::set_quiet(false);
        server::flush_log_on_crash();
        server::log_info("the last record before the exit");
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "the last record before the exit");
  // abort() runs no exit handlers, so unlike the case above the line can only come out through the
  // crash handling.
  EXPECT_DEATH(
      {
        server::set_quiet(false);
        server::flush_log_on_crash();
        server::log_info("the last record before the crash");
        std::abort();
      },
      "the last record before the crash");
}

TEST(DbCacheSize, TheSettingSizesTheDatabasePageCache) {
  server::ServerSettings settings;
  // 64 << 20 is 67,108,864 bytes, or 64 MiB; the 16777216 set below is 16 MiB.
  EXPECT_EQ(settings.db_cache_size, std::size_t{64} << 20);
  std::string error;
  ASSERT_TRUE(server::apply_setting(settings, "db_cache_size", "16777216", error)) << error;
  EXPECT_EQ(settings.db_cache_size, std::size_t{16} << 20);
  EXPECT_FALSE(server::apply_setting(settings, "db_cache_size", "lots", error));
  EXPECT_FALSE(server::apply_setting(settings, "db_cache_size", "-1", error));
  EXPECT_NE(server::settings_help().find("db_cache_size"), std::string::npos);

  TempDir dir;
  for (const std::size_t bytes : {settings.db_cache_size, server::ServerSettings{}.db_cache_size}) {
    server::SqliteStorage storage(dir.file("server.db"), false, bytes);
    server::Statement q(storage.db(), "PRAGMA cache_size");
    ASSERT_TRUE(q.step());
    // Negative: KiB.
    EXPECT_EQ(q.column_int(0), -static_cast<int64_t>(bytes / 1024));
  }
}

}  // namespace
}  // namespace server_test
