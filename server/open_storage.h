// The storage the settings name: a SQLite file (the default), or a PostgreSQL
// database given as a postgresql:// URL.
#pragma once
#include <memory>
#include <string>

#include "server/settings.h"
#include "server/storage.h"

namespace server {

/// Opens the database of the settings; throws StorageError.
std::unique_ptr<Storage> open_storage(const ServerSettings& settings, bool serving = false);

/// The database as it may be logged: a URL without its password.
std::string database_for_log(const std::string& database);

}  // namespace server
