// Thin RAII wrappers over SQLite: the connection and prepared statements whose
// values are always bound, never spliced into the SQL text.
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace server {

class SqliteDb {
 public:
  /// Opens (creating) the file; throws StorageError on failure.
  explicit SqliteDb(const std::string& path);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  sqlite3* get() const { return db_; }
  /// Runs SQL without values (schema, pragmas, transactions); throws on failure.
  void exec(const char* sql);
  /// The last error text of the connection.
  std::string error() const;

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement(SqliteDb& db, const char* sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  /// Clears the previous run and its values; call before binding a new run.
  Statement& reset();
  Statement& bind(int index, int64_t value);
  Statement& bind(int index, std::string_view text);
  /// One step: true while a row is ready, false when done; throws on failure.
  bool step();
  /// Runs a statement that returns no rows.
  void run();

  int64_t column_int(int index) const;
  std::string column_text(int index) const;

 private:
  void check(int rc, const char* what);

  SqliteDb& db_;
  sqlite3_stmt* stmt_ = nullptr;
};

/// A transaction that rolls back unless committed.
class Transaction {
 public:
  explicit Transaction(SqliteDb& db);
  ~Transaction();
  void commit();

 private:
  SqliteDb& db_;
  bool done_ = false;
};

}  // namespace server
