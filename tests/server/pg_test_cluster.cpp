// ctest's set-up and clean-up of the test run's PostgreSQL cluster:
//   pg_test_cluster start STATE   starts one, writes its address to STATE/url
//   pg_test_cluster stop STATE    stops it and removes it
// Where PostgreSQL cannot run, start writes the reason to STATE/skip and still
// succeeds: the PostgreSQL cases then skip with that reason.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "pg_cluster.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pg_test_cluster start|stop STATE_FOLDER\n";
    return 2;
  }
  const std::string what = argv[1], state = argv[2];
  if (what == "stop") {
    server_test::stop_cluster_in(state);
    return 0;
  }
  std::error_code ec;
  server_test::stop_cluster_in(state);
  std::filesystem::remove_all(state, ec);
  std::filesystem::create_directories(state, ec);
  try {
    char folder[] = "/tmp/steelswarm_pg_XXXXXX";
    if (!::mkdtemp(folder)) throw std::runtime_error("no temp folder for the database cluster");
    auto cluster = server_test::PgCluster::start(folder);
    const auto [dir, user] = cluster->detach();
    std::ofstream(state + "/folder") << dir << "\n";
    std::ofstream(state + "/user") << user << "\n";
    std::ofstream(state + "/url") << cluster->admin_url() << "\n";
    std::cout << "PostgreSQL test cluster at " << cluster->admin_url() << " in " << dir << "\n";
  } catch (const std::exception& e) {
    std::ofstream(state + "/skip") << "PostgreSQL cases skipped: " << e.what() << "\n";
    std::cout << "PostgreSQL cases will be skipped: " << e.what() << "\n";
  }
  return 0;
}
