// The first pages a storage keeps in memory: after any mix of records stored and
// removed through it and through other connections on the same file (operator
// commands, another server), every page it answers is the page a fresh reader of
// the file sees.
#include <gtest/gtest.h>

#include <random>

#include "server/sqlite_storage.h"
#include "server_fixture.h"

namespace server_test {
namespace {

std::vector<int32_t> ids(const std::vector<Dto::排行榜基础数据>& page) {
  std::vector<int32_t> out;
  for (const auto& e : page) out.push_back(e.id);
  return out;
}

TEST(PageMemory, KeptPagesFollowEveryChangeOfTheFile) {
  TempDir dir;
  const std::string db = dir.file("server.db");
  server::SqliteStorage kept(db), other(db);
  std::mt19937 rng(11);
  std::vector<int32_t> stored;
  const int32_t vehicles[] = {0, 101, 102};
  const auto record = [&] {
    return make_record(1 + static_cast<int32_t>(rng() % 2), 101 + static_cast<int32_t>(rng() % 2),
                       static_cast<int32_t>(rng() % 5), static_cast<int32_t>(rng() % 3), 0, rng() % 2 ? 50 : 60);
  };
  for (int step = 0; step < 300; ++step) {
    switch (rng() % 5) {
      case 0: {  // a group through the kept storage
        std::vector<Dto::排行榜玩家战绩> group{record(), record(), record()};
        for (const auto& s : kept.add_records({&group[0], &group[1], &group[2]}, 0)) stored.push_back(s.id);
        break;
      }
      case 1: stored.push_back(kept.add_record(record(), 0)); break;
      case 2: stored.push_back(other.add_record(record(), 0)); break;
      case 3:  // the operator removes an entry, often one on a first page
        if (!stored.empty()) {
          const auto top = other.page(1, 0, 3, 0);
          other.remove_record(!top.empty() && rng() % 2 ? top[rng() % top.size()].id : stored[rng() % stored.size()]);
        }
        break;
      default:
        if (!stored.empty()) kept.remove_record(stored[rng() % stored.size()]);
        break;
    }
    server::SqliteStorage fresh(db);
    for (int32_t mode : {1, 2})
      for (int32_t vehicle : vehicles)
        ASSERT_EQ(ids(kept.page(mode, vehicle, server::kPageSize, 0)), ids(fresh.page(mode, vehicle, server::kPageSize, 0)))
            << "step " << step << ", mode " << mode << ", vehicle " << vehicle;
  }
}

TEST(PageMemory, APageReadInsideATransactionIsNotKept) {
  TempDir dir;
  const std::string db = dir.file("server.db");
  server::SqliteStorage storage(db);
  storage.add_record(make_record(1, 101, 5, 0, 0), 0);
  {
    server::Transaction t(storage.db());
    storage.add_record(make_record(1, 101, 9, 0, 0), 0);
    EXPECT_EQ(storage.page(1, 101, server::kPageSize, 0).size(), 2u);
    // Rolled back.
  }
  EXPECT_EQ(storage.page(1, 101, server::kPageSize, 0).size(), 1u);
  EXPECT_EQ(storage.page(1, 0, server::kPageSize, 0).size(), 1u);
}

}  // namespace
}  // namespace server_test
