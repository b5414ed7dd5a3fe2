#include "server/open_storage.h"

#include "server/postgres_storage.h"
#include "server/sqlite_storage.h"

namespace server {

std::unique_ptr<Storage> open_storage(const ServerSettings& settings, bool serving) {
  if (is_postgres_url(settings.database)) return std::make_unique<PostgresStorage>(settings.database, settings.db_pool);
  auto sqlite = std::make_unique<SqliteStorage>(settings.database, settings.durable, settings.db_cache_size);
  // A serving process copies the log back into the file on a thread of its own,
  // so players never wait on those syncs; an operator command does not need it.
  if (serving) sqlite->checkpoint_in_background();
  return sqlite;
}

std::string database_for_log(const std::string& database) {
  return is_postgres_url(database) ? redacted_url(database) : database;
}

}  // namespace server
