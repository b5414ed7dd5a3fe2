// Moving a leaderboard from a SQLite file into a PostgreSQL database, for an
// operator who outgrows one host: every entry, sponsor, feedback message, notice
// and operator text, under the ids it had, in one transaction.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace server {

/// migrate --from FILE --to URL; returns the exit code (0 moved, 1 failed, 2 usage).
int run_migrate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace server
