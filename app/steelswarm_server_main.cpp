// The game server executable: serves the game's online features, or runs one of
// the operator commands on the server's database (see --help).
#include <iostream>
#include <string>
#include <vector>

#include "server/cli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return server::run_cli(args, std::cout, std::cerr);
}
