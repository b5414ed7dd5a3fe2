#include "server/open_storage.h"

#include "server/postgres_storage.h"
#include "server/sqlite_storage.h"

namespace server {

std::unique_ptr<Storage> open_storage(const ServerSettings& settings) {
  if (is_postgres_url(settings.database)) return std::make_unique<PostgresStorage>(settings.database, settings.db_pool);
  return std::make_unique<SqliteStorage>(settings.database, settings.durable);
}

std::string database_for_log(const std::string& database) {
  return is_postgres_url(database) ? redacted_url(database) : database;
}

}  // namespace server
