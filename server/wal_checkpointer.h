// Copies the database's write-ahead log back into the file on a thread of its own,
// with a connection of its own, so that the serving thread never waits for the disk
// syncs of a checkpoint: its commits only append to the log. Checkpoints are passive
// (they never hold up a commit) and start once the log holds kCheckpointPages.
// Under steady commits a passive checkpoint never catches up with the last commit,
// and only then does the log start over from its beginning: once it holds
// kRestartPages a checkpoint also waits for a moment between commits and starts the
// log over, so that it stays within that length (and within the cached pages of its
// file) instead of growing for as long as the commits go on.
#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "server/sqlite_statement.h"

namespace server {

class WalCheckpointer {
 public:
  /// The log's length, in pages, that calls for a checkpoint: twice SQLite's own
  /// default, as each checkpoint copies the leaderboard's busy index pages once
  /// however often they were changed since the last, and syncs twice.
  static constexpr int kCheckpointPages = 2000;
  /// The log's length, in pages, past which a checkpoint starts it over (64 MiB of
  /// 4 KiB pages): a commit may then wait for the copy of the last few pages.
  static constexpr int kRestartPages = 8 * kCheckpointPages;

  /// Takes over the checkpoints of `db`, the connection to the file at `path`.
  WalCheckpointer(SqliteDb& db, const std::string& path, int restart_pages = kRestartPages);
  /// Stops the thread; `db` checkpoints by itself again.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  /// Checkpoints done so far.
  int done() const;
  /// Times the log was started over so far.
  int restarts() const;

 private:
  static int on_commit(void* self, sqlite3* db, const char* name, int pages);
  void run(SqliteDb& own);

  SqliteDb& db_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool due_ = false;
  bool stopping_ = false;
  int done_ = 0;
  int restarts_ = 0;
  int restart_pages_;
  std::thread thread_;
};

}  // namespace server
