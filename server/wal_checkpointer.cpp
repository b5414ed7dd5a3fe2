#include "server/wal_checkpointer.h"

#include <memory>

#include "server/log.h"
#include "server/storage.h"

namespace server {

WalCheckpointer::WalCheckpointer(SqliteDb& db, const std::string& path, int restart_pages)
    : db_(db), restart_pages_(restart_pages) {
  // Opened here, so that a file that cannot be opened twice fails the start, not the thread.
  auto own = std::make_shared<SqliteDb>(path);
  sqlite3_busy_timeout(own->get(), 2000);
  // A connection learns that the file is in WAL mode only once it has read it; until
  // then a checkpoint finds no log and copies nothing.
  own->exec("SELECT 1 FROM sqlite_schema LIMIT 1");
  // Replaces the automatic checkpoints, which would run inside the committing call.
  sqlite3_wal_hook(db_.get(), &WalCheckpointer::on_commit, this);
  thread_ = std::thread([this, own] { run(*own); });
}

WalCheckpointer::~WalCheckpointer() {
  sqlite3_wal_hook(db_.get(), nullptr, nullptr);
  sqlite3_wal_autocheckpoint(db_.get(), kCheckpointPages);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

int WalCheckpointer::done() const {
  std::lock_guard lock(mutex_);
  return done_;
}

int WalCheckpointer::restarts() const {
  std::lock_guard lock(mutex_);
  return restarts_;
}

int WalCheckpointer::on_commit(void* self, sqlite3*, const char*, int pages) {
  auto* c = static_cast<WalCheckpointer*>(self);
  if (pages >= kCheckpointPages) {
    {
      std::lock_guard lock(c->mutex_);
      c->due_ = true;
    }
    c->wake_.notify_one();
  }
  return SQLITE_OK;
}

void WalCheckpointer::run(SqliteDb& own) {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return due_ || stopping_; });
    if (stopping_) return;
    due_ = false;
    lock.unlock();
    int log_pages = 0, copied = 0;
    const int rc = sqlite3_wal_checkpoint_v2(own.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &log_pages, &copied);
    // A busy file is tried again after the next commit; anything else is worth a line.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
      log_warning("checkpoint failed: " + own.error());
    // What the passive pass left is what was committed meanwhile: few pages to copy
    // while the commits wait.
    bool restarted = false;
    if (rc == SQLITE_OK && log_pages >= restart_pages_) {
      const int again = sqlite3_wal_checkpoint_v2(own.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
      restarted = again == SQLITE_OK;
      if (again != SQLITE_OK && again != SQLITE_BUSY && again != SQLITE_LOCKED)
        log_warning("checkpoint failed: " + own.error());
    }
    lock.lock();
    ++done_;
    if (restarted) ++restarts_;
  }
}

}  // namespace server
