// A few connections to one PostgreSQL database, shared by the requests of a server
// process. A connection that breaks is dropped; while the database cannot be
// reached, new connections are tried no more often than a back-off allows (100 ms,
// doubling up to 5 s) and requests fail at once with StorageUnavailable instead of
// holding up the server's thread.
#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <pqxx/pqxx>

#include "server/storage.h"

namespace server {

class PgPool {
 public:
  using Prepare = std::function<void(pqxx::connection&)>;
  /// `prepare` runs on every new connection (the prepared statements). Connects
  /// once at once, so that a wrong address or password shows at start.
  PgPool(std::string url, std::size_t size, Prepare prepare);
  ~PgPool();

  /// Runs `f` on a pooled connection: a read as one statement of its own, a write in
  /// a transaction committed before the call returns. A connection that turns out to
  /// be broken before anything was committed is replaced once and `f` tried again;
  /// a commit whose outcome is unknown is never repeated (StorageUnavailable).
  void read(const std::function<void(pqxx::transaction_base&)>& f);
  void write(const std::function<void(pqxx::transaction_base&)>& f);

  /// A connection of its own, outside the pool (for LISTEN); throws StorageUnavailable.
  std::unique_ptr<pqxx::connection> connect_alone();

  const std::string& url() const { return url_; }
  /// False while the database is down and the back-off has not run out: a request
  /// now would fail at once.
  bool available();

 private:
  using Clock = std::chrono::steady_clock;
  struct Lease;

  void run(bool write, const std::function<void(pqxx::transaction_base&)>& f);
  /// An idle connection or a new one; `reused` tells which.
  std::unique_ptr<pqxx::connection> acquire(bool& reused);
  void release(std::unique_ptr<pqxx::connection> c);
  void went_down(const std::string& why);

  const std::string url_;
  const std::string libpq_url_;
  const std::size_t size_;
  const Prepare prepare_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
  Clock::time_point next_attempt_{};
  std::chrono::milliseconds backoff_{0};
  bool down_ = false;
};

/// The URL with its password (if any) replaced by "***", for logs and messages.
std::string redacted_url(const std::string& url);

}  // namespace server
