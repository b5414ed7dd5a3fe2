// The operator's commands: they work on the same database as the running server,
// which picks up texts at the next request and queued notices at its next poll.
#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "server/storage.h"

namespace server {

/// Names of the operator commands, for the usage text.
const std::vector<std::string>& admin_command_names();
bool is_admin_command(const std::string& name);

/// Runs one command with its own arguments on the storage; results go to `out`,
/// usage errors to `err`. Returns the process exit code (0 done, 1 failed, 2 usage).
int run_admin_command(const std::string& name, const std::vector<std::string>& args, Storage& storage,
                      std::ostream& out, std::ostream& err);

}  // namespace server
