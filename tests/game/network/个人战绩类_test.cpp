// The personal record: the score and play-time text of a run, its JSON form,
// and the device file that keeps every earlier run, even when it was damaged.
#include "game/network/个人战绩类.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "../core/游戏测试夹具.h"
#include "game/combat/武器槽.h"
#include "game/core/字典.h"
#include "game/ui/online/个人战绩.h"
#include "proto/records/战绩计算.h"
#include "game/player/加载机型.h"

namespace fs = std::filesystem;

namespace {

// Builds records from the player state of a finished run, saves them, and compares the results
// with the JSON file in the app's data directory. A typical test plants a file, sets the run's
// numbers with 本局, saves, then reads the file back to see that old entries remain and the new one
// comes last. Files that cannot be read as a list must be moved aside, not lost. The list in
// memory is static state shared with the saving code, so a test that acts out a new launch resets
// it first.
std::string 读出(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct 个人战绩测试 : 游戏测试 {
  // Needs app from the base fixture, which is built before the members of this struct.
  fs::path 文件 = app.platform().data_dir() / "Save" / "个人战绩.json";


  void 写入(const std::string& bytes) {
    fs::create_directories(文件.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the code under test opens it.
    std::ofstream(文件, std::ios::binary) << bytes;
  }
  // parse throws on text that is not JSON, so reading the file also checks that it is well formed.
  nlohmann::json 文件内容() { return nlohmann::json::parse(读出(文件)); }
  /// The end of a run with these numbers.
  static void 本局(int 困难, float 威胁, int 材料, float 时间) {
    玩家状态::困难等级 = 困难;
    玩家状态::城市威胁度 = 威胁;
    玩家状态::材料 = 材料;
    玩家状态::游戏时间 = 时间;
  }
};

TEST_F(个人战绩测试, TheScoreIsTheLevelTimesAHundredThePercentAndTheMaterialsDivTenThousand) {
  本局(7, 42.9f, 25000, 10);
  个人战绩类 r = 个人战绩类::本局战绩();
  // 7 × 100 + 42 + 2: the threat 42.9 loses its fraction, and 25000 / 10000 is a whole-number
  // division.
  EXPECT_EQ(r.分数, 744);
  EXPECT_EQ(r.困难, 7);
  EXPECT_EQ(r.威胁, 42);
  EXPECT_EQ(r.材料, 25000);
}

TEST_F(个人战绩测试, TheRecordTruncatesTheThreatBeforeAddingWhileTheSubmissionKeepsItsSum) {
  struct 例 {
    int 困难;
    float 威胁;
    int 材料;
    int 记录, 提交;
  };
  // The two forms differ when the threat is negative. With -0.5 the record cuts it to 0 and gets
  // 700, while the submission cuts the sum 699.5 to 699. With -42.9 and 20000 materials they give
  // 700 - 42 + 2 = 660, and 659.1 cut to 659.
  const 例 cases[] = {
      {7, 42.9f, 25000, 744, 744}, {7, -0.5f, 0, 700, 699},  {7, -42.9f, 20000, 660, 659},
      {7, 0.0f, 9999, 700, 700},   {3, 99.9f, 10000, 400, 400}, {0, -10.5f, 0, -10, -10},
  };
  for (const 例& c : cases) {
    SCOPED_TRACE(std::to_string(c.困难) + " " + std::to_string(c.威胁) + " " + std::to_string(c.材料));
    本局(c.困难, c.威胁, c.材料, 10);
    EXPECT_EQ(个人战绩类::本局战绩().分数, c.记录);
    EXPECT_EQ(Protocol::计算分数(c.困难, c.威胁, c.材料), c.提交) << "the submission's form, which the server checks";
  }
}

TEST(个人战绩时间, PlayTimeText) {
  struct 例 {
    float 秒;
    const char* 文本;
  };
  // Hours and minutes have two digits, seconds are not padded, and fractions are dropped: 3725.4 s
  // is 1 h, 2 min and 5 s. A negative time reads as zero.
  const 例 表[] = {
      {3725.4f, "01:02:5"}, {59.9f, "00:00:59"}, {3600.0f, "01:00:0"}, {0.0f, "00:00:0"},
      {36000.0f, "10:00:0"}, {600.0f, "00:10:0"}, {-5.0f, "00:00:0"},
  };
  for (const 例& e : 表) EXPECT_EQ(个人战绩类::游戏时间文本(e.秒), e.文本) << e.秒;
}

TEST_F(个人战绩测试, TheRecordCarriesTheRunInItsJsonForm) {
  本局(3, 12.5f, 40000, 65);
  游戏设置::游戏模式 = 游戏模式::无尽梦魇;
  游戏设置::平台 = 发布平台::安卓;
  加载机型::加载机型ID = 201;
  玩家状态::玩家道具.insert(10001, 2);
  玩家状态::玩家道具.insert(10005, 1);
  个人战绩类::保存_个人战绩();

  // ordered_json keeps the keys in file order; the plain json type sorts them, which would make
  // the key order check below meaningless.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(读出(文件));
  ASSERT_TRUE(j.is_array());
  ASSERT_EQ(j.size(), 1u);
  const auto& r = j[0];
  std::vector<std::string> keys;
  for (auto it = r.begin(); it != r.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"分数", "版本", "游戏时间", "被动道具", "武器", "僚机武器", "平台", "载具",
                                            "材料", "困难", "威胁", "游戏模式"}));
  // 3 × 100 + 12 + 4.
  EXPECT_EQ(r["分数"], 316);
  EXPECT_EQ(r["版本"], 游戏设置::当前版本);
  EXPECT_EQ(r["游戏时间"], "00:01:5");
  EXPECT_EQ(r["被动道具"], nlohmann::ordered_json::parse(R"([{"ID":10001,"count":2},{"ID":10005,"count":1}])"));
  EXPECT_EQ(r["平台"], "安卓");
  EXPECT_EQ(r["载具"], 201);
  EXPECT_EQ(r["威胁"], 12);
  EXPECT_EQ(r["游戏模式"], "无尽梦魇");
}

TEST_F(个人战绩测试, AnEndedRunKeepsTheRecordsAlreadyInTheFile) {
  // The second entry has no play time, so a record with missing keys must load too.
  写入(R"([{"分数":100,"游戏时间":"00:01:0","游戏模式":"无尽模式"},{"分数":200,"游戏模式":"防御模式"}])");
  本局(5, 0, 0, 1);
  // The personal panel was never opened in this launch.
  个人战绩类::保存_个人战绩();
  auto j = 文件内容();
  ASSERT_EQ(j.size(), 3u);
  EXPECT_EQ(j[0]["分数"], 100);
  EXPECT_EQ(j[0]["游戏时间"], "00:01:0");
  EXPECT_EQ(j[1]["分数"], 200);
  EXPECT_EQ(j[2]["分数"], 500);

  本局(6, 0, 0, 1);
  个人战绩类::保存_个人战绩();
  // Four and not more: a second save in the same launch must not add the entries read from the
  // file to the list twice.
  ASSERT_EQ(文件内容().size(), 4u);
  EXPECT_EQ(个人战绩::战绩.size(), 4u);
}

TEST_F(个人战绩测试, WhatTheReaderDoesNotUnderstandIsWrittenBackAsItWas) {
  // Entries that are no record stay where they were among the records, and a record's
  // keys of a later version survive the rewrite that appends this run.
  写入(R"([{"分数":100},42,"旧格式",{"分数":200,"称号":{"名":"先锋","级":3}}])");
  本局(5, 0, 0, 1);
  个人战绩类::保存_个人战绩();
  const auto j = 文件内容();
  ASSERT_EQ(j.size(), 5u) << j.dump();
  EXPECT_EQ(j[0]["分数"], 100);
  EXPECT_EQ(j[1], 42);
  EXPECT_EQ(j[2], "旧格式");
  EXPECT_EQ(j[3]["分数"], 200);
  EXPECT_EQ(j[3]["称号"], nlohmann::json::parse(R"({"名":"先锋","级":3})"));
  EXPECT_EQ(j[4]["分数"], 500);
  EXPECT_FALSE(j[4].contains("称号"));
  // The two old records and this run; 42 and the string stay in the file but do not count as
  // records.
  EXPECT_EQ(个人战绩::战绩.size(), 3u);

  // A second launch reads what the first wrote and keeps it all again.
  个人战绩::重置();
  本局(6, 0, 0, 1);
  个人战绩类::保存_个人战绩();
  const auto again = 文件内容();
  ASSERT_EQ(again.size(), 6u) << again.dump();
  // Compared index by index, because the foreign entries must keep their places as well as their
  // values.
  for (std::size_t i = 0; i < j.size(); ++i) EXPECT_EQ(again[i], j[i]) << i;
}

TEST_F(个人战绩测试, ADamagedFileIsMovedAsideAndANewListStarts) {
  // Cut off after a key, so the text does not parse; the complete first entry is not rescued into
  // the new list.
  const std::string 损坏 = R"([{"分数":100},{"分数":)";
  写入(损坏);
  本局(2, 0, 0, 1);
  个人战绩类::保存_个人战绩();

  auto j = 文件内容();
  ASSERT_EQ(j.size(), 1u);
  EXPECT_EQ(j[0]["分数"], 200);
  // The damaged text survives beside it, byte for byte.
  int 移开 = 0;
  for (const auto& e : fs::directory_iterator(文件.parent_path())) {
    const std::string name = e.path().filename().string();
    // rfind from position 0 is a prefix test, so a name with a further suffix also counts.
    if (name.rfind("个人战绩.json.bad", 0) == 0) {
      ++移开;
      EXPECT_EQ(读出(e.path()), 损坏);
    }
  }
  EXPECT_EQ(移开, 1);
}

TEST_F(个人战绩测试, AFileThatIsNoListIsMovedAsideToo) {
  // Valid JSON, but an object where an array is expected.
  写入(R"({"分数":100})");
  个人战绩类::保存_个人战绩();
  EXPECT_EQ(文件内容().size(), 1u);
  bool 有备份 = false;
  for (const auto& e : fs::directory_iterator(文件.parent_path()))
    有备份 |= e.path().filename().string().rfind("个人战绩.json.bad", 0) == 0;
  EXPECT_TRUE(有备份);
}

TEST_F(个人战绩测试, ANullListReadsAsEmptyAndAMissingFileLeavesTheListAlone) {
  写入("null");
  EXPECT_TRUE(个人战绩类::读取_个人战绩());
  EXPECT_TRUE(个人战绩::战绩.empty());

  fs::remove(文件);
  个人战绩::重置();
  个人战绩::战绩.push_back(个人战绩类{});
  // A missing file counts as success and leaves the entry in memory in place.
  EXPECT_TRUE(个人战绩类::读取_个人战绩());
  EXPECT_EQ(个人战绩::战绩.size(), 1u);
}

TEST_F(个人战绩测试, WeaponIdsAreTheMountedWeaponsTheItemTableKnows) {
  字典::道具.insert(11, 配件类(11, "机枪", 道具种类::炮台));
  字典::道具.insert(21, 配件类(21, "散射", 道具种类::炮台));
  auto 槽 = [&](const char* 武器名) {
    eng::Object& s = e.create("槽");
    auto* c = s.add<武器槽>();
    // Without a name the slot stays empty.
    if (武器名) c->当前武器 = e.create(武器名).ref();
    return eng::Ref<武器槽>(c);
  };
  std::vector<eng::Ref<武器槽>> 列表 = {槽("21"), 槽(nullptr), 槽("999"), 槽("机枪"), 槽("11")};
  // The weapon object's name is read as the ID: "999" is not in the table, and "机枪" is no number
  // although item 11 bears that name. The result follows the slot order.
  EXPECT_EQ(个人战绩类::武器ID(列表), (std::vector<int>{21, 11}));
}

}  // namespace
