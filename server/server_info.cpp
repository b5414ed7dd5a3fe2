/*
 * Returns the fixed command-line help text, two lines each ending in a newline.
 */
#include "server/server_info.h"

namespace server {
std::string usage() {
  return "usage: steelswarm-server [--port N] [--help] [--version]\n"
         "The leaderboard service is not built yet; this program only answers --help and --version.\n";
}
}  // namespace server
