#include "server/sqlite_schema.h"

#include <string>

#include "server/log.h"
#include "server/storage.h"

namespace server {
namespace {

// Step n turns a file of layout n - 1 into layout n. Steps are never edited once
// released; a change of layout is a new step.
const char* const kSteps[kSchemaVersion] = {
    // 1: leaderboard, operator texts, sponsors, feedback.
    R"sql(
      CREATE TABLE settings (
        key   TEXT PRIMARY KEY,
        value TEXT NOT NULL
      );
      CREATE TABLE records (
        id              INTEGER PRIMARY KEY AUTOINCREMENT,
        mode            INTEGER NOT NULL,
        vehicle         INTEGER NOT NULL,
        score           INTEGER NOT NULL,
        play_time       INTEGER NOT NULL,
        name            TEXT    NOT NULL,
        platform        TEXT    NOT NULL,
        version         TEXT    NOT NULL,
        difficulty      INTEGER NOT NULL,
        progress        INTEGER NOT NULL,
        money           INTEGER NOT NULL,
        weapons         TEXT    NOT NULL,
        wingman_weapons TEXT    NOT NULL,
        passives        TEXT    NOT NULL,
        submitted_at    INTEGER NOT NULL
      );
      CREATE INDEX records_by_mode_vehicle ON records (mode, vehicle, score DESC, play_time, id);
      CREATE TABLE sponsors (
        id      INTEGER PRIMARY KEY AUTOINCREMENT,
        name    TEXT    NOT NULL,
        amount  INTEGER NOT NULL,
        message TEXT    NOT NULL
      );
      CREATE TABLE feedback (
        id          INTEGER PRIMARY KEY AUTOINCREMENT,
        kind        INTEGER NOT NULL,
        text        TEXT    NOT NULL,
        name        TEXT    NOT NULL,
        version     TEXT    NOT NULL,
        received_at INTEGER NOT NULL
      );
    )sql",
    // 2: the all-vehicles page gets its own index; notices queued by the operator.
    R"sql(
      CREATE INDEX records_by_mode ON records (mode, score DESC, play_time, id);
      CREATE TABLE notices (
        id         INTEGER PRIMARY KEY AUTOINCREMENT,
        kind       INTEGER NOT NULL,
        title      TEXT    NOT NULL,
        text       TEXT    NOT NULL,
        seconds    INTEGER NOT NULL,
        created_at INTEGER NOT NULL
      );
    )sql",
};

}  // namespace

int schema_version(SqliteDb& db) {
  Statement q(db, "PRAGMA user_version");
  return q.step() ? static_cast<int>(q.column_int(0)) : 0;
}

void upgrade_schema(SqliteDb& db) {
  const int found = schema_version(db);
  if (found > kSchemaVersion)
    throw StorageError("the database has layout " + std::to_string(found) + ", newer than this server's " +
                       std::to_string(kSchemaVersion));
  for (int next = found + 1; next <= kSchemaVersion; ++next) {
    Transaction t(db);
    // Another process may have upgraded the file meanwhile; the write lock is held now.
    if (schema_version(db) >= next) continue;
    db.exec(kSteps[next - 1]);
    db.exec(("PRAGMA user_version = " + std::to_string(next)).c_str());
    t.commit();
    if (found > 0) log_info("database upgraded to layout " + std::to_string(next));
  }
}

}  // namespace server
