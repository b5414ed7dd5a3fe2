// The layout of the server's SQLite file and its upgrades. The file's user_version
// is the layout it has; opening runs every later step in order, each in its own
// transaction, so a file of any earlier server is brought up to date.
#pragma once
#include "server/sqlite_statement.h"

namespace server {

/// The layout this server writes.
inline constexpr int kSchemaVersion = 2;

int schema_version(SqliteDb& db);

/// Brings the file to kSchemaVersion; a file of a newer server is refused
/// (StorageError), as this one would not know its tables.
void upgrade_schema(SqliteDb& db);

}  // namespace server
