/*
 * Reads a whole SQLite leaderboard into memory and hands it to PostgresStorage::import_snapshot,
 * which stores it in one transaction. The arguments and the file are checked before a database is
 * opened, and the source is read to its end before the target is connected, so a failed read
 * leaves the target untouched.
 */
#include "server/migrate.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "server/postgres_storage.h"
#include "server/sqlite_storage.h"

namespace server {

int run_migrate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string from, to;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if ((args[i] == "--from" || args[i] == "--to") && i + 1 < args.size()) {
      (args[i] == "--from" ? from : to) = args[i + 1];
      ++i;
    } else {
      // An unknown option or one without its value, such as a trailing --to, empties from, so that
      // the check below prints the usage and returns 2.
      from.clear();
      break;
    }
  }
  if (from.empty() || !is_postgres_url(to)) {
    err << "usage: steelswarm-server migrate --from FILE --to postgresql://…\n";
    return 2;
  }
  // Redaction changes a URL only where it finds a password, so a difference means that one was
  // given.
  if (redacted_url(to) != to) {
    err << "the database password does not belong on the command line, where other users can read it: "
           "put it in PGPASSFILE (~/.pgpass) or PGPASSWORD\n";
    return 2;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(from, ec)) {
    err << "no SQLite database at " << from << "\n";
    return 1;
  }
  try {
    SqliteStorage source(from);
    PostgresStorage::Snapshot snap;
    for (const auto key : {kAnnouncementKey, kLatestVersionKey})
      if (auto v = source.setting(key)) snap.settings.emplace_back(std::string(key), *v);
    {
      // The ids are collected first, so this query is not being stepped while record runs its own.
      Statement ids(source.db(), "SELECT id, submitted_at FROM records ORDER BY id");
      std::vector<std::pair<int32_t, int64_t>> found;
      while (ids.step()) found.emplace_back(static_cast<int32_t>(ids.column_int(0)), ids.column_int(1));
      for (const auto& [id, at] : found)
        if (auto r = source.record(id)) snap.records.push_back({id, std::move(*r), at});
    }
    snap.sponsors = source.sponsors();
    snap.feedback = source.feedback(INT_MAX);
    std::reverse(snap.feedback.begin(), snap.feedback.end());
    snap.notices = source.notices_after(0);

    PostgresStorage target(to, 1);
    target.import_snapshot(snap);
    out << "moved " << snap.records.size() << " entries, " << snap.sponsors.size() << " sponsors, "
        << snap.feedback.size() << " feedback messages and " << snap.notices.size() << " notices from " << from
        << " to " << redacted_url(to) << "\n";
    return 0;
  } catch (const StorageError& e) {
    err << "migration failed, nothing was moved: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace server
