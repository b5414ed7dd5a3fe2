// The two storage backends the server tests run on: a SQLite file in a temp folder
// and a fresh database in the test run's PostgreSQL cluster.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "pg_cluster.h"
#include "server_fixture.h"

namespace server_test {

enum class Backend { sqlite, postgresql };

inline std::string backend_name(Backend b) { return b == Backend::sqlite ? "SQLite" : "PostgreSQL"; }

/// A test on each backend; the PostgreSQL one skips, saying why, where no cluster can run.
class OnEachBackend : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::postgresql) {
      PgCluster* cluster = PgCluster::shared();
      if (!cluster) GTEST_SKIP() << PgCluster::skip_reason();
      database = cluster->new_database();
    } else {
      database = dir.file("server.db");
    }
  }

  TempDir dir;
  /// The file or the postgresql:// URL.
  std::string database;
};

#define STEELSWARM_ON_EACH_BACKEND(suite)                                                                   \
  INSTANTIATE_TEST_SUITE_P(Backends, suite, ::testing::Values(Backend::sqlite, Backend::postgresql),        \
                           [](const ::testing::TestParamInfo<Backend>& i) { return backend_name(i.param); })

}  // namespace server_test
