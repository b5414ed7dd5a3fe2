// The item codex and its device file "Save"/"item".
#include "game/core/道具解锁.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/headless/headless_app.h"
#include "game/core/字典.h"
#include "game/core/文件保存与读取.h"
#include "game/core/游戏设置.h"
#include "../core/运行重置守卫.h"

namespace fs = std::filesystem;

namespace {

// Checks the list of unlocked items both in memory and as the bytes of item.json. 写 plants a file
// for the load to read, and 读 returns what unlocking saved, both in binary so that spacing and
// line ends count. The paths are built from the app's data directory, so app must stay declared
// before them. GoogleTest builds a new fixture for each test, and the guard is constructed before
// the app and destroyed after it.
struct 道具解锁测试 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  fs::path 存档 = app.platform().data_dir() / "Save";
  fs::path 文件 = 存档 / "item.json";

  void 写(const std::string& bytes) {
    fs::create_directories(存档);
    std::ofstream(文件, std::ios::binary) << bytes;
  }
  std::string 读() const {
    std::ifstream in(文件, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

}  // namespace

TEST_F(道具解锁测试, UnlockingRecordsFirstObtainingOrderAndSaves) {
  EXPECT_FALSE(道具解锁::是否解锁(10001));
  道具解锁::解锁道具(10001);
  道具解锁::解锁道具(1);
  // A repeated unlock neither adds an entry nor moves the first one.
  道具解锁::解锁道具(10001);
  EXPECT_EQ(道具解锁::已解锁道具, (std::vector<int>{10001, 1}));
  EXPECT_TRUE(道具解锁::是否解锁(1));
  EXPECT_EQ(读(), "[10001,1]\n");

  // A wrong list in memory proves that the load replaces it.
  道具解锁::已解锁道具 = {5};
  道具解锁::加载数据();
  EXPECT_EQ(道具解锁::已解锁道具, (std::vector<int>{10001, 1}));
}

TEST_F(道具解锁测试, LoadingKeepsTheListUnlessTheFileHoldsOne) {
  struct 情形 {
    const char* 名称;
    std::optional<std::string> 内容;
    std::vector<int> 结果;
    bool 移开;
  };
  const 情形 cases[] = {
      {"missing", std::nullopt, {7}, false},
      {"array", "[3,1]\n", {3, 1}, false},
      {"empty array", "[]", {}, false},
      {"repeats and non-integers", "[3,\"a\",3,2.5,1]", {3, 1}, false},
      {"not an array", "{\"a\":1}", {7}, true},
      {"not json", "[1,", {7}, true},
  };
  for (const 情形& c : cases) {
    SCOPED_TRACE(c.名称);
    fs::remove_all(存档);
    if (c.内容) 写(*c.内容);
    // Starting from {7} tells a list left alone from one emptied by "[]".
    道具解锁::已解锁道具 = {7};
    道具解锁::加载数据();
    EXPECT_EQ(道具解锁::已解锁道具, c.结果);
    EXPECT_EQ(fs::exists(文件), c.内容.has_value() && !c.移开);
  }
}

TEST_F(道具解锁测试, EntriesThatAreNoIdAreWrittenBackWhereTheyWere) {
  写(R"([3,"a",3,2.5,{"id":9},1,4294967296])");
  道具解锁::加载数据();
  EXPECT_EQ(道具解锁::已解锁道具, (std::vector<int>{3, 1}));
  道具解锁::解锁道具(8);
  // Ids and foreign entries keep their places, the second 3 is dropped and 8 goes last. 4294967296
  // is 2^32, too large for a 32-bit int, so it is kept like the other non-ids.
  EXPECT_EQ(读(), "[3,\"a\",2.5,{\"id\":9},1,4294967296,8]\n");
}

TEST_F(道具解锁测试, CatalogueLoadReadsTheCodexLast) {
  写("[10213,132]");
  字典::加载全部();
  EXPECT_EQ(道具解锁::已解锁道具, (std::vector<int>{10213, 132}));
}
