// The vehicle table and the vehicle unlock file "Save"/"zj".
#include "game/core/机型参数类.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/headless/headless_app.h"
#include "game/core/字典.h"
#include "game/core/文件保存与读取.h"
#include "game/core/游戏设置.h"
#include "game/core/道具解锁.h"
#include "运行重置守卫.h"

namespace fs = std::filesystem;

namespace {

// Member order matters: 存档 is initialised from app, and zj from 存档.
struct 机型测试 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  fs::path 存档 = app.platform().data_dir() / "Save";
  fs::path zj = 存档 / "zj.json";


  // Writes the bytes as given, with no line break added, so that tests can plant blank, broken or
  // BOM-prefixed records.
  void 写(const std::string& bytes) {
    fs::create_directories(存档);
    std::ofstream(zj, std::ios::binary) << bytes;
  }
  std::string 读() const {
    std::ifstream in(zj, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Lists IDs in table order and does not tell vehicles unlocked by the table from those unlocked
  // by the file.
  std::vector<int> 已解锁() const {
    std::vector<int> out;
    for (const auto& [id, v] : 字典::机型)
      if (v.解锁) out.push_back(id);
    return out;
  }
  /// Files set aside next to the record.
  size_t 移开的文件数() const {
    size_t n = 0;
    // Iterating over a folder that does not exist would throw, and the "missing" case never
    // creates it, so the count stays 0 there.
    if (fs::exists(存档))
      for (const auto& e : fs::directory_iterator(存档))
        if (e.path().filename().string().rfind("zj.json.bad", 0) == 0) ++n;
    return n;
  }
};

}  // namespace

TEST_F(机型测试, TableRowsInOrder) {
  字典::加载全部();
  struct 行 {
    int ID;
    const char* Name;
    int 生命, 护盾;
    float 移速, 攻击力;
    操作模式 模式;
    int 能量, 生成;
    bool 解锁;
    const char* 条件;
  };
  const 行 表[] = {
      {1, "战车", 2000, 80, 8, 2, 操作模式::经典, 1000, 20, true, ""},
      {2, "战车-移动堡垒", 4000, 80, 7, 1.8f, 操作模式::经典, 1000, 30, false, "在梦魇模式中至少打到37关"},
      {101, "战机", 1000, 200, 8, 2, 操作模式::战机, 1000, 20, true, ""},
      {102, "战机_风暴雨燕", 500, 200, 9, 2, 操作模式::战机, 1000, 20, false, "使用战机突破梦魇模式20关"},
      {201, "A1", 2000, 100, 9.5f, 2, 操作模式::战机1, 1000, 20, true, ""},
      {202, "A1-冠军的荣耀", 2000, 100, 9.5f, 2, 操作模式::战机1, 1000, 20, false, "获得排行榜冠军."},
      {301, "猎手", 2000, 100, 8, 2, 操作模式::猎手, 1000, 20, true, ""},
      {401, "坦克", 5000, 0, 7, 2, 操作模式::坦克, 1000, 25, true, ""},
      {501, "虫王", 10000, 0, 8, 2, 操作模式::虫王, 1000, 10, false, "在梦魇模式中使用毒来击败虫王."},
      {601, "飞碟", 1000, 0, 8, 2, 操作模式::飞碟, 1000, 25, true, ""},
  };
  // Must stop the test on a mismatch, because the loop below indexes 表 by position.
  ASSERT_EQ(字典::机型.size(), std::size(表));
  size_t i = 0;
  for (const auto& [id, v] : 字典::机型) {
    const 行& r = 表[i++];
    SCOPED_TRACE(r.Name);
    EXPECT_EQ(id, r.ID);
    EXPECT_EQ(v.ID, r.ID);
    EXPECT_EQ(v.Name, r.Name);
    EXPECT_EQ(v.基础生命, r.生命);
    EXPECT_EQ(v.基础护盾, r.护盾);
    EXPECT_FLOAT_EQ(v.基础移速, r.移速);
    EXPECT_FLOAT_EQ(v.基础攻击力, r.攻击力);
    EXPECT_EQ(v.操作_模式, r.模式);
    EXPECT_EQ(v.基础最大能量, r.能量);
    EXPECT_EQ(v.基础能量生成, r.生成);
    EXPECT_EQ(v.解锁, r.解锁);
    EXPECT_EQ(v.解锁条件说明, r.条件);
    EXPECT_EQ(v.图片地址, "Texture/UI/机型/" + std::to_string(r.ID));
    EXPECT_FALSE(v.描述.empty());
    EXPECT_FALSE(v.物体);  // no vehicle templates in these tests
  }
  EXPECT_EQ(字典::机型.find(1)->描述, "特殊的记忆装甲可在能量充足时快速修复装甲。");
  EXPECT_EQ(字典::机型.find(601)->描述, "全部炮台都是自动瞄准的先进载具,最适合新手");
}

TEST_F(机型测试, RepeatedVehicleIdIsLoggedAndTheLoadGoesOn) {
  ASSERT_TRUE(字典::配置机型(机型参数类(101, "先来", 1, 1, 1, 1, 操作模式::经典, 1, 1, false)));
  eng::LogCapture log;
  字典::加载机型参数();
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1u);
  EXPECT_EQ(字典::机型.size(), 10u);
  EXPECT_EQ(字典::机型.find(101)->Name, "先来");
  // The last row is still 601, so the load went on past the refused 101 instead of stopping there.
  EXPECT_EQ((字典::机型.end() - 1)->first, 601);
}

TEST_F(机型测试, RecordFindsItsTemplateByName) {
  // Defined before the record is built, since the constructor does the lookup. A name without a
  // template, as in the last check, still gives a usable record with an empty 物体.
  eng::define_template("物体/机型/测试机型", [](eng::Builder& b) { b.child(b.root(), "模型"); });
  机型参数类 有(9001, "测试机型", 1, 2, 3, 4, 操作模式::飞碟, 5, 6, true);
  ASSERT_TRUE(有.物体);
  EXPECT_EQ(有.物体.get(), eng::load("物体/机型/测试机型"));
  EXPECT_EQ(有.图片地址, "Texture/UI/机型/9001");
  EXPECT_FALSE(机型参数类(9002, "没有的机型", 1, 2, 3, 4, 操作模式::经典, 5, 6, false).物体);
}

TEST_F(机型测试, UnlockSavesTheUnlockedIdsAndSurvivesARestart) {
  字典::加载全部();
  EXPECT_FALSE(fs::exists(zj));
  机型参数类::解锁机型(2);
  // The file holds the complete set, not just the new ID: the six vehicles unlocked by the table
  // plus 2, in table order.
  EXPECT_EQ(读(), "[1,2,101,201,301,401,601]\n");
  机型参数类::解锁机型(501);
  EXPECT_EQ(读(), "[1,2,101,201,301,401,501,601]\n");

  // An ID outside the table changes nothing.
  机型参数类::解锁机型(999);
  EXPECT_EQ(读(), "[1,2,101,201,301,401,501,601]\n");

  // Stands in for a restart: the tables are emptied, so 2 and 501 can come back only from the
  // file.
  字典::清空();
  字典::加载全部();
  EXPECT_EQ(已解锁(), (std::vector<int>{1, 2, 101, 201, 301, 401, 501, 601}));
}

TEST_F(机型测试, EntriesOfAnotherVersionSurviveAnUnlock) {
  写(R"([2,"x",999,1.5])");
  字典::加载全部();
  机型参数类::解锁机型(501);
  // Known vehicles come first in table order, with 2 written once. Entries the table cannot place
  // follow: "x" and 1.5, then the unknown ID 999, so the original order is not kept.
  EXPECT_EQ(读(), "[1,2,101,201,301,401,501,601,\"x\",1.5,999]\n");
}

TEST_F(机型测试, UnknownIdWritesNoFile) {
  字典::加载全部();
  机型参数类::解锁机型(999);
  EXPECT_FALSE(fs::exists(zj));
}

TEST_F(机型测试, ReadingTheUnlockFile) {
  struct 情形 {
    const char* 名称;
    std::optional<std::string> 内容;  // none: no file
    std::vector<int> 结果;
    size_t 移开;
  };
  // In the row with repeats, the second 2 is dropped, as are the text, the fraction and null.
  // 99999999999 does not fit in an int32 and is dropped too, while -3 is a valid integer and
  // stays, which leaves 2, 501, -3.
  const 情形 cases[] = {
      {"missing", std::nullopt, {}, 0},
      {"empty", "", {}, 0},
      {"blank", " \r\n", {}, 0},
      {"array", "[2,501]\n", {2, 501}, 0},
      {"bom and crlf", "\xEF\xBB\xBF[102]\r\n", {102}, 0},
      {"repeats and non-integers", "[2,2,\"x\",1.5,null,501,99999999999,-3]", {2, 501, -3}, 0},
      {"not an array", "{\"zj\":[2]}", {}, 1},
      {"not json", "[2,", {}, 1},
  };
  for (const 情形& c : cases) {
    SCOPED_TRACE(c.名称);
    // Clears files set aside by earlier rows, which would otherwise be added to this row's count.
    fs::remove_all(存档);
    if (c.内容) 写(*c.内容);
    EXPECT_EQ(机型参数类::读取战机解锁文档(), c.结果);
    EXPECT_EQ(移开的文件数(), c.移开);
    // An empty or blank record stays in place and counts as no unlocks; only content that is not a
    // JSON array is moved away. Reading a missing record must not create one.
    EXPECT_EQ(fs::exists(zj), c.内容.has_value() && c.移开 == 0);
  }
}

TEST_F(机型测试, CatalogueLoadMarksRecordedVehiclesUnlocked) {
  struct 情形 {
    const char* 内容;
    std::vector<int> 已解锁;
  };
  const 情形 cases[] = {
      // Unknown IDs are ignored; vehicles unlocked by the table stay unlocked.
      {"[2,999,501]", {1, 2, 101, 201, 301, 401, 501, 601}},
      {"[]", {1, 101, 201, 301, 401, 601}},
      {"坏的", {1, 101, 201, 301, 401, 601}},
  };
  for (const 情形& c : cases) {
    SCOPED_TRACE(c.内容);
    fs::remove_all(存档);
    写(c.内容);
    // Each pass has to rebuild the vehicle rows: the first unlocks 2 and 501, and the "[]" pass
    // must find them locked again.
    字典::加载全部();
    EXPECT_EQ(已解锁(), c.已解锁);
  }
}
