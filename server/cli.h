// The steelswarm-server command line: serving (the default) and the operator
// commands, all on one database.
#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace server {

/// The full --help text.
std::string usage_text();

/// Runs the command line (without the program name); returns the exit code.
/// Serving blocks until SIGINT or SIGTERM.
int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace server
