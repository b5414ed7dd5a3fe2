// A throw-away PostgreSQL cluster for the server tests: initdb into a temp folder,
// one postgres on a free 127.0.0.1 port, stopped and removed at the end. One cluster
// serves a whole test run: ctest starts it once (pg_test_cluster start) and hands
// its address to every test process in STEELSWARM_TEST_PG; a test binary run by
// hand starts one of its own on first use. Each test gets a fresh database in it.
// Without PostgreSQL installed, available() is false and skip_reason() says why.
#pragma once
#include <memory>
#include <string>
#include <utility>

namespace server_test {

class PgCluster {
 public:
  /// The cluster of this run, started on first use; null when PostgreSQL cannot run here.
  static PgCluster* shared();
  /// Why shared() is null.
  static const std::string& skip_reason();

  /// Starts a cluster in `folder` (created); throws std::runtime_error with the reason.
  static std::unique_ptr<PgCluster> start(const std::string& folder);
  /// The cluster whose address a running test run passed on (admin URL).
  explicit PgCluster(std::string admin_url);
  ~PgCluster();
  PgCluster(const PgCluster&) = delete;
  PgCluster& operator=(const PgCluster&) = delete;

  /// A new empty database; its postgresql:// URL.
  std::string new_database();
  /// The URL of the maintenance database, for a test run's other processes.
  const std::string& admin_url() const { return admin_url_; }
  /// Stops the postgres of a cluster this object started (fast shutdown: every
  /// connection is cut), and starts it again on the same port.
  bool restart();
  bool owned() const { return !folder_.empty(); }
  /// Stops and removes the cluster this object started.
  void stop();
  /// Leaves the cluster running past this object (for pg_test_cluster start);
  /// returns its folder and the user it runs as.
  std::pair<std::string, std::string> detach() {
    auto out = std::pair{folder_, user_};
    folder_.clear();
    return out;
  }

 private:
  std::string admin_url_;
  std::string folder_;  // empty when another process owns the cluster
  std::string bindir_, user_;
};

/// Stops a cluster started by pg_test_cluster in `folder` and removes the folder.
void stop_cluster_in(const std::string& folder);

}  // namespace server_test
