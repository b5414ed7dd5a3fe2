// Whether a stored record reaches its vehicle's first page: the storage judges it
// without reading the page, and must answer as the page itself would, through ties
// of score and play time, pages not yet full, entries removed by the operator and
// restarts. A plain model of the page order is the referee; a backend without a
// batch store of its own (the interface's one-by-one default) must agree as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <tuple>

#include "forwarding_storage.h"
#include "server/sqlite_storage.h"
#include "server_fixture.h"

namespace server_test {
namespace {

/// The page order: score down, then the shorter run, then the older entry.
struct Entry {
  int32_t score, play_time, id;
  bool operator<(const Entry& o) const {
    return std::tuple(-score, play_time, id) < std::tuple(-o.score, o.play_time, o.id);
  }
};

class Model {
 public:
  void add(int32_t vehicle, Entry e) { pages_[vehicle].push_back(e); }
  void remove(int32_t id) {
    for (auto& [v, entries] : pages_) std::erase_if(entries, [&](const Entry& e) { return e.id == id; });
  }
  bool on_first_page(int32_t vehicle, int32_t id) const { return rank(vehicle, id) < server::kPageSize; }
  /// The id at that place of the vehicle's page, 0 when the page is shorter.
  int32_t at(int32_t vehicle, std::size_t place) const {
    auto entries = pages_.count(vehicle) ? pages_.at(vehicle) : std::vector<Entry>{};
    std::sort(entries.begin(), entries.end());
    return place < entries.size() ? entries[place].id : 0;
  }

 private:
  std::size_t rank(int32_t vehicle, int32_t id) const {
    auto entries = pages_.at(vehicle);
    std::sort(entries.begin(), entries.end());
    return static_cast<std::size_t>(
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == id; }) - entries.begin());
  }
  std::map<int32_t, std::vector<Entry>> pages_;
};

TEST(Ranking, StoredRecordsAreRankedAsTheirPageWouldShowThem) {
  TempDir dir;
  const std::string counted_db = dir.file("counted.db"), plain_db = dir.file("plain.db");
  auto counted = std::make_unique<server::SqliteStorage>(counted_db);
  auto plain_inner = std::make_unique<server::SqliteStorage>(plain_db);
  auto plain = std::make_unique<ForwardingStorage>(*plain_inner);
  Model model;
  std::mt19937 rng(2027);
  int ranked = 0, not_ranked = 0;
  for (int step = 0; step < 160; ++step) {
    // A group of one to six records; few scores and two play times, so that many tie.
    std::vector<Dto::排行榜玩家战绩> group;
    const int size = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < size; ++i) {
      const int32_t vehicle = rng() % 3 ? 101 : 102;
      group.push_back(make_record(1, vehicle, static_cast<int32_t>(rng() % 4), static_cast<int32_t>(rng() % 3), 0,
                                  rng() % 2 ? 50 : 60, "r" + std::to_string(step)));
    }
    std::vector<const Dto::排行榜玩家战绩*> records;
    for (const auto& r : group) records.push_back(&r);
    const auto by_count = counted->add_records(records, 0);
    const auto by_page = plain->add_records(records, 0);
    ASSERT_EQ(by_count.size(), group.size());
    ASSERT_EQ(by_page.size(), group.size());
    for (std::size_t i = 0; i < group.size(); ++i) {
      const auto& d = *group[i].数据;
      ASSERT_EQ(by_count[i].id, by_page[i].id);
      model.add(d.载具id, {d.分数, d.游戏时间, by_count[i].id});
      const bool expected = model.on_first_page(d.载具id, by_count[i].id);
      EXPECT_EQ(by_count[i].ranked, expected) << "step " << step << ", record " << i << " (id " << by_count[i].id << ")";
      EXPECT_EQ(by_page[i].ranked, expected) << "step " << step << ", record " << i << " (id " << by_page[i].id << ")";
      (expected ? ranked : not_ranked) += 1;
    }
    if (step % 20 == 7) {
      // The operator removes entries from another process: the 1st, the 50th and the 51st.
      for (std::size_t place : {std::size_t{0}, std::size_t{49}, std::size_t{50}}) {
        const int32_t id = model.at(101, place);
        if (id == 0) continue;
        server::SqliteStorage(counted_db).remove_record(id);
        server::SqliteStorage(plain_db).remove_record(id);
        model.remove(id);
      }
    }
    if (step % 50 == 49) {
      // A restart forgets whatever the storage held in memory.
      plain.reset();
      plain_inner = std::make_unique<server::SqliteStorage>(plain_db);
      plain = std::make_unique<ForwardingStorage>(*plain_inner);
      counted = std::make_unique<server::SqliteStorage>(counted_db);
    }
  }
  EXPECT_GT(ranked, 60);
  EXPECT_GT(not_ranked, 60);
  const auto page = counted->page(1, 101, server::kPageSize, 0);
  ASSERT_EQ(page.size(), static_cast<std::size_t>(server::kPageSize));
  for (std::size_t i = 0; i < page.size(); ++i) EXPECT_EQ(page[i].id, model.at(101, i)) << "place " << i;
}

TEST(Ranking, AShortPageTakesEveryRecordAndAFullOneOnlyThoseAhead) {
  TempDir dir;
  server::SqliteStorage storage(dir.file("server.db"));
  const auto add = [&](const Dto::排行榜玩家战绩& r) { return storage.add_records({&r}, 0).front().ranked; };
  // 49 entries: even the worst run is the 50th.
  for (int i = 0; i < 49; ++i) ASSERT_TRUE(add(make_record(2, 101, 10, 0, 0, 100)));
  EXPECT_TRUE(add(make_record(2, 101, 0, 0, 0, 100)));
  // Full now: a tie in score and time is behind the older entries; a shorter run with
  // the same score is ahead of the worst; another vehicle has a page of its own.
  EXPECT_FALSE(add(make_record(2, 101, 0, 0, 0, 100)));
  EXPECT_TRUE(add(make_record(2, 101, 0, 0, 0, 99)));
  EXPECT_FALSE(add(make_record(2, 101, 0, 0, 0, 99)));
  EXPECT_TRUE(add(make_record(2, 102, 0, 0, 0, 100)));
  EXPECT_TRUE(add(make_record(3, 101, 0, 0, 0, 100)));
}

}  // namespace
}  // namespace server_test
