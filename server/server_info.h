// The game server: for now only its identity; the service comes later.
#pragma once
#include <string>

namespace server {
/// One-line usage text of steelswarm-server.
std::string usage();
constexpr int kDefaultPort = 6666;
}  // namespace server
