// The leaderboard's tables in PostgreSQL: the same tables, columns and layout
// versions as the SQLite file (sqlite_schema.h), so both hold the same data and a
// file moves over as it is. The version is the one row of steelswarm_layout; every
// step runs in its own transaction under an advisory lock, so server processes
// starting together on one database upgrade it once.
#pragma once
#include <pqxx/pqxx>

namespace server {

/// The layout of the database, 0 for one without the server's tables.
int postgres_schema_version(pqxx::connection& c);

/// Brings the database to kSchemaVersion; one of a newer server is refused (StorageError).
void upgrade_postgres_schema(pqxx::connection& c);

}  // namespace server
