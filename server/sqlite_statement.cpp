/*
 * Ties each SQLite handle to an object's lifetime and turns failing result codes into
 * StorageError. A statement is used in a cycle: reset, bind from index 1, step and read columns
 * while it returns true, then reset again. Statements and transactions keep a reference to their
 * connection, so it must outlive them.
 */
#include "server/sqlite_statement.h"

#include "server/log.h"
#include "server/storage.h"

namespace server {

SqliteDb::SqliteDb(const std::string& path) {
  const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
  if (rc != SQLITE_OK) {
    std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    // A constructor that throws never reaches the destructor, so the handle is closed here, once
    // its error text has been copied.
    sqlite3_close(db_);
    db_ = nullptr;
    throw StorageError("cannot open database " + path + ": " + why);
  }
  sqlite3_extended_result_codes(db_, 1);
}

SqliteDb::~SqliteDb() { sqlite3_close(db_); }

void SqliteDb::exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string why = message ? message : error();
    sqlite3_free(message);
    throw StorageError(why);
  }
}

std::string SqliteDb::error() const { return sqlite3_errmsg(db_); }

Statement::Statement(SqliteDb& db, const char* sql) : db_(db) {
  check(sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr), "prepare");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::check(int rc, const char* what) {
  if (rc != SQLITE_OK) throw StorageError(std::string(what) + ": " + db_.error());
}

Statement& Statement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  return *this;
}

Statement& Statement::bind(int index, int64_t value) {
  check(sqlite3_bind_int64(stmt_, index, value), "bind");
  return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view may point at a temporary that is gone
  // before step() runs.
  check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT), "bind");
  return *this;
}

bool Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  const std::string why = db_.error();
  sqlite3_reset(stmt_);
  throw StorageError("query failed: " + why);
}

void Statement::run() {
  while (step()) {
  }
  sqlite3_reset(stmt_);
}

int64_t Statement::column_int(int index) const { return sqlite3_column_int64(stmt_, index); }

std::string Statement::column_text(int index) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  // The length comes from SQLite, so text with embedded zero bytes stays whole; a NULL column
  // reads as an empty string.
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, index))) : std::string();
}

Transaction::Transaction(SqliteDb& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }

// May run while another exception unwinds, so a failed rollback is logged, not thrown. A COMMIT
// that throws leaves done_ false and is rolled back here.
Transaction::~Transaction() {
  if (done_) return;
  try {
    db_.exec("ROLLBACK");
  } catch (const StorageError& e) {
    log_error(std::string("rollback failed: ") + e.what());
  }
}

void Transaction::commit() {
  db_.exec("COMMIT");
  done_ = true;
}

}  // namespace server
