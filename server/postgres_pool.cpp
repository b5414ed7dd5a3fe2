/*
 * Lends PostgreSQL connections to read and write and tracks whether the database can be reached.
 * run takes a connection from acquire, which prefers an idle one and otherwise connects, calls the
 * callback inside a transaction, and lets Lease hand the connection back. Once the pool is built,
 * a failed connect or a connection lost for good ends in went_down, which empties the idle list
 * and starts a back-off; until that runs out, connect_alone, and acquire with no idle connection,
 * throw at once. mutex_ guards the idle list and the back-off state and is not held while
 * connecting or running a callback.
 */
#include "server/postgres_pool.h"

#include <algorithm>
#include <cstdlib>

#include "server/log.h"

namespace server {
namespace {

constexpr std::chrono::milliseconds kFirstBackoff{100};
constexpr std::chrono::milliseconds kLongestBackoff{5'000};

/// Replaces the value that starts at `from` and ends before any of `ends` by "***".
std::string mask(std::string text, std::size_t from, const char* ends) {
  const std::size_t to = std::min(text.find_first_of(ends, from), text.size());
  return text.replace(from, to - from, "***");
}

/// The URL as libpq gets it: with a bound on connecting (5 s) unless the URL or the
/// environment sets one, since the server's one thread waits while it connects.
std::string with_connect_timeout(const std::string& url) {
  if (url.find("connect_timeout=") != std::string::npos || std::getenv("PGCONNECT_TIMEOUT")) return url;
  // The parameter has to go before a fragment: h/db#x becomes h/db?connect_timeout=5#x, and a URL
  // that already has a ? gets & instead.
  const std::size_t hash = url.find('#');
  const std::string base = url.substr(0, hash);
  return base + (base.find('?') == std::string::npos ? "?" : "&") + "connect_timeout=5" +
         (hash == std::string::npos ? "" : url.substr(hash));
}

}  // namespace

std::string redacted_url(const std::string& url) {
  std::string out = url;
  const std::size_t scheme = out.find("://");
  if (scheme != std::string::npos) {
    const std::size_t start = scheme + 3;
    const std::size_t path = std::min(out.find_first_of("/?", start), out.size());
    // The last @ before the path ends the user part, so a password containing @ is covered whole:
    // u:p@w@db/x becomes u:***@db/x. In u@db:5432 the first colon comes after the @, so the port
    // is left alone.
    const std::size_t at = out.rfind('@', path);
    if (at != std::string::npos && at >= start) {
      const std::size_t colon = out.find(':', start);
      if (colon != std::string::npos && colon < at) out = out.replace(colon + 1, at - colon - 1, "***");
    }
  }
  // password=… among the URL's parameters.
  for (std::size_t p = out.find("password="); p != std::string::npos; p = out.find("password=", p + 1))
    if (p > 0 && (out[p - 1] == '?' || out[p - 1] == '&')) out = mask(out, p + 9, "&#");
  return out;
}

// Returns the connection when run leaves an attempt, by whatever path; the transaction lives in an
// inner scope and so has ended by then. Where the connection is lost, run resets c first and
// nothing goes back.
struct PgPool::Lease {
  PgPool& pool;
  std::unique_ptr<pqxx::connection> c;
  ~Lease() {
    if (c) pool.release(std::move(c));
  }
};

// Connects and prepares before returning, and throws StorageError on failure instead of starting
// the back-off. A size of 0 is raised to 1.
PgPool::PgPool(std::string url, std::size_t size, Prepare prepare)
    : url_(std::move(url)),
      libpq_url_(with_connect_timeout(url_)),
      size_(std::max<std::size_t>(1, size)),
      prepare_(std::move(prepare)) {
  try {
    auto c = std::make_unique<pqxx::connection>(libpq_url_);
    {
      pqxx::nontransaction t(*c);
      t.exec("SET client_min_messages = warning");
    }
    if (prepare_) prepare_(*c);
    release(std::move(c));
  } catch (const std::exception& e) {
    throw StorageError("cannot open the database " + redacted_url(url_) + ": " + e.what());
  }
}

PgPool::~PgPool() = default;

// The connection has no prepared statements, since prepare_ is not run here. A success leaves
// down_ as it is; only acquire clears it.
std::unique_ptr<pqxx::connection> PgPool::connect_alone() {
  {
    std::lock_guard lock(mutex_);
    if (down_ && Clock::now() < next_attempt_) throw StorageUnavailable("the database is unreachable");
  }
  try {
    auto c = std::make_unique<pqxx::connection>(libpq_url_);
    pqxx::nontransaction t(*c);
    t.exec("SET client_min_messages = warning");
    return c;
  } catch (const std::exception& e) {
    went_down(e.what());
    throw StorageUnavailable(std::string("cannot reach the database: ") + e.what());
  }
}

std::unique_ptr<pqxx::connection> PgPool::acquire(bool& reused) {
  {
    std::lock_guard lock(mutex_);
    if (!idle_.empty()) {
      auto c = std::move(idle_.back());
      idle_.pop_back();
      reused = true;
      return c;
    }
    if (down_ && Clock::now() < next_attempt_) throw StorageUnavailable("the database is unreachable");
  }
  reused = false;
  std::unique_ptr<pqxx::connection> c;
  try {
    c = std::make_unique<pqxx::connection>(libpq_url_);
    {
      pqxx::nontransaction t(*c);
      t.exec("SET client_min_messages = warning");
    }
    if (prepare_) prepare_(*c);
  } catch (const std::exception& e) {
    went_down(e.what());
    throw StorageUnavailable(std::string("cannot reach the database: ") + e.what());
  }
  std::lock_guard lock(mutex_);
  if (down_) {
    down_ = false;
    backoff_ = std::chrono::milliseconds(0);
    log_warning("the database " + redacted_url(url_) + " is reachable again");
  }
  return c;
}

void PgPool::release(std::unique_ptr<pqxx::connection> c) {
  if (!c || !c->is_open()) return;
  std::lock_guard lock(mutex_);
  // size_ limits the idle connections kept, not those lent out: one that finds the list full is
  // closed.
  if (idle_.size() < size_) idle_.push_back(std::move(c));
}

void PgPool::went_down(const std::string& why) {
  std::lock_guard lock(mutex_);
  // Every idle connection went with the database.
  idle_.clear();
  // The waits grow 100, 200, 400, 800, 1600, 3200 and then 5000 ms; acquire sets the value back to
  // 0 once a new connection works.
  backoff_ = backoff_.count() == 0 ? kFirstBackoff : std::min(backoff_ * 2, kLongestBackoff);
  next_attempt_ = Clock::now() + backoff_;
  if (!down_) {
    std::string reason = why;
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
    log_error("the database " + redacted_url(url_) + " is unavailable (" + reason +
              "); new connections are tried with a back-off of up to 5 s");
  }
  down_ = true;
}

bool PgPool::available() {
  std::lock_guard lock(mutex_);
  return !down_ || Clock::now() >= next_attempt_;
}

void PgPool::read(const std::function<void(pqxx::transaction_base&)>& f) { run(false, f); }
void PgPool::write(const std::function<void(pqxx::transaction_base&)>& f) { run(true, f); }

void PgPool::run(bool write, const std::function<void(pqxx::transaction_base&)>& f) {
  for (int attempt = 0;; ++attempt) {
    bool reused = false;
    Lease lease{*this, acquire(reused)};
    try {
      if (write) {
        pqxx::work t(*lease.c);
        f(t);
        t.commit();
      } else {
        pqxx::nontransaction t(*lease.c);
        f(t);
      }
      return;
    } catch (const pqxx::in_doubt_error& e) {
      // The commit may or may not have taken effect, so running f again could store the same rows
      // twice.
      lease.c.reset();
      went_down(e.what());
      throw StorageUnavailable(std::string("the database went away during a commit: ") + e.what());
    } catch (const pqxx::broken_connection& e) {
      lease.c.reset();
      // Nothing was committed: a write's transaction ended unfinished, a read changes
      // nothing. A connection left from before a database restart gets one more try
      // on a fresh one.
      if (reused && attempt == 0) continue;
      went_down(e.what());
      throw StorageUnavailable(e.what());
    } catch (const pqxx::sql_error& e) {
      // A failed statement does not mean that the database is down: no back-off starts, and a
      // connection still open goes back to the pool.
      if (lease.c && !lease.c->is_open()) lease.c.reset();
      throw StorageError(e.what());
    } catch (const pqxx::failure& e) {
      if (lease.c && !lease.c->is_open()) lease.c.reset();
      throw StorageError(e.what());
    }
  }
}

}  // namespace server
