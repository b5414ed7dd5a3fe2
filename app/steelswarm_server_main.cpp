// The game server executable. The leaderboard service comes later; for now
// it answers --help and --version and refuses to pretend it serves.
#include <iostream>
#include <string>

#include "server/server_info.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << server::usage();
      return 0;
    }
    if (a == "--version") {
      std::cout << "steelswarm-server " << STEELSWARM_VERSION << "\n";
      return 0;
    }
  }
  std::cerr << server::usage();
  return 2;
}
