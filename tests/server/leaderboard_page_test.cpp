// Leaderboard pages: 50 entries, best first, per mode and vehicle or for all vehicles.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "server/sqlite_storage.h"
#include "server_fixture.h"

namespace server_test {
namespace {

struct Stored {
  int32_t id, vehicle, score, time;
};

bool better(const Stored& a, const Stored& b) {
  return std::tuple(-a.score, a.time, a.id) < std::tuple(-b.score, b.time, b.id);
}

class Pages : public ::testing::Test {
 protected:
  TempDir dir;
  std::string db = dir.file("server.db");
  std::vector<Stored> endless_nightmare;

  void SetUp() override {
    server::SqliteStorage storage(db);
    // 90 runs of mode 4 on two vehicles, in no particular order, with ties on score
    // (decided by play time) and on score and time (decided by age).
    for (int i = 0; i < 90; ++i) {
      const int32_t vehicle = i % 3 == 0 ? 201 : 101;
      const int32_t level = (i * 37) % 23;
      const int32_t time = 100 + (i * 11) % 4;
      const auto r = make_record(4, vehicle, level, 0, 0, time, "p" + std::to_string(i));
      const int32_t id = storage.add_record(r, 0);
      endless_nightmare.push_back({id, vehicle, r.数据->分数, time});
    }
    // Another mode that must not leak into mode 4's pages.
    for (int i = 0; i < 5; ++i) storage.add_record(make_record(1, 101, 900, 0, 0), 0);
  }

  std::vector<Stored> expected(int32_t vehicle) const {
    std::vector<Stored> v;
    for (const auto& s : endless_nightmare)
      if (vehicle == 0 || s.vehicle == vehicle) v.push_back(s);
    std::sort(v.begin(), v.end(), better);
    if (v.size() > 50) v.resize(50);
    return v;
  }
};

TEST_F(Pages, FiftyBestFirstPerVehicleAndForAll) {
  RunningServer server(test_settings(db));
  TestClient client(server.port());
  for (int32_t vehicle : {0, 101, 201}) {
    const auto page = page_of(client.ask(page_request(4, vehicle)));
    ASSERT_TRUE(page) << vehicle;
    const auto want = expected(vehicle);
    ASSERT_EQ(page->size(), want.size()) << vehicle;
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ((*page)[i].id, want[i].id) << "vehicle " << vehicle << " rank " << i + 1;
      EXPECT_EQ((*page)[i].分数, want[i].score);
      EXPECT_EQ((*page)[i].游戏模式, 4);
      if (vehicle != 0) { EXPECT_EQ((*page)[i].载具id, vehicle); }
    }
  }
  // 30 runs on vehicle 201: a short page, still best first.
  EXPECT_EQ(expected(201).size(), 30u);
}

TEST_F(Pages, ModesAndUnknownVehiclesStayApart) {
  RunningServer server(test_settings(db));
  TestClient client(server.port());
  const auto adventure = page_of(client.ask(page_request(1, 0)));
  ASSERT_TRUE(adventure);
  EXPECT_EQ(adventure->size(), 5u);
  for (const auto& e : *adventure) EXPECT_EQ(e.游戏模式, 1);
  for (const auto& request : {page_request(4, 999), page_request(2, 0), page_request(-1, 0), page_request(4, -3)}) {
    const auto page = page_of(client.ask(request));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->empty());
  }
  // A request without a proper payload is still answered with an (empty) array.
  const auto bare = page_of(client.ask(SocketMsg(2, 1004)));
  ASSERT_TRUE(bare);
  EXPECT_TRUE(bare->empty());
}

TEST_F(Pages, EachPageQueryIsServedByAnIndexInRankOrder) {
  server::SqliteStorage storage(db);
  for (bool all : {false, true}) {
    server::Statement plan(storage.db(), ("EXPLAIN QUERY PLAN " + server::SqliteStorage::page_query(all)).c_str());
    std::string text;
    while (plan.step()) text += plan.column_text(3) + "\n";
    EXPECT_NE(text.find(all ? "INDEX records_by_mode " : "INDEX records_by_mode_vehicle"), std::string::npos) << text;
    EXPECT_EQ(text.find("TEMP B-TREE"), std::string::npos) << "sorted without an index:\n" << text;
  }
}

}  // namespace
}  // namespace server_test
