// The settings file: first-start bytes, round trips, broken and empty files,
// and the range and type checks applied when it is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/headless/headless_app.h"
#include "game/core/工具.h"
#include "game/core/文件保存与读取.h"
#include "game/core/游戏设置.h"
#include "game/core/配置数据类.h"
#include "game/core/配置文件.h"
#include "运行重置守卫.h"

namespace fs = std::filesystem;

namespace {

// Exercises the settings file through 配置文件, which moves values between the static 游戏设置 fields and
// config.json, and through the record 配置数据类 it can be written from. Tests plant raw bytes with 写入,
// call 读取, then look at the fields, the return value and the folder. 保存 is checked the other way
// round, by comparing bytes from 读出. A false result covers both a missing file and an unusable
// one; only the unusable one is renamed, and 移开的文件 finds it by its prefix.
std::string 读出(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void 写入(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// Returns an empty list when the folder does not exist yet, because directory_iterator would throw
// on a missing path.
std::vector<fs::path> 移开的文件(const fs::path& dir) {
  std::vector<fs::path> out;
  if (!fs::exists(dir)) return out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().rfind("config.json.bad-", 0) == 0) out.push_back(e.path());
  return out;
}

struct 设置文件 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  fs::path 文件夹 = app.platform().data_dir() / "Config";
  fs::path 文件 = 文件夹 / "config.json";
};

// 0.6000000238418579 is the float 0.6f widened to double, so saving writes that value and not 0.6.
constexpr const char* k首次启动 =
    "{\"版本\":\"0.4.0.4\",\"玩家名称\":\"匿名\",\"主音量\":0.6000000238418579,\"音效音量\":1.0,\"音乐音量\":1.0}\n";

}  // namespace

TEST_F(设置文件, FirstStartFindsNoFileAndWritesTheDefaultsExactly) {
  eng::LogCapture log;
  EXPECT_FALSE(配置文件::读取());
  EXPECT_TRUE(log.contains("文件不存在"));
  配置文件::保存();
  EXPECT_EQ(读出(文件), k首次启动);
  EXPECT_TRUE(配置文件::读取());
  EXPECT_EQ(游戏设置::主音量, 0.6f);
}

TEST_F(设置文件, TheRecordWritesItsKeysInFieldOrder) {
  配置数据类 v;
  v.版本 = "1.2";
  v.玩家名称 = "玩家";
  v.主音量 = 0.5;
  v.音效音量 = 0.0;
  v.音乐音量 = 0.25;
  // ordered_json keeps insertion order; the plain json type would sort the keys.
  nlohmann::ordered_json j;
  to_json(j, v);
  EXPECT_EQ(j.dump(), "{\"版本\":\"1.2\",\"玩家名称\":\"玩家\",\"主音量\":0.5,\"音效音量\":0.0,\"音乐音量\":0.25}");
}

TEST_F(设置文件, NamesWithQuotesBackslashesAndControlsRoundTrip) {
  const std::vector<std::string> 名称{"a\"b", "C:\\路径\\", "\"\\\"", "行一\n行二\t", "\x01"};
  for (const std::string& name : 名称) {
    SCOPED_TRACE(name);
    游戏设置::玩家名称 = name;
    配置文件::保存();
    // With exceptions turned off, a failed parse gives a discarded value instead of throwing.
    EXPECT_FALSE(nlohmann::json::parse(读出(文件), nullptr, false).is_discarded());
    // Another name is put in place first, so only a real load can bring the saved one back.
    游戏设置::玩家名称 = "别的";
    ASSERT_TRUE(配置文件::读取());
    EXPECT_EQ(游戏设置::玩家名称, name);
  }
}

TEST_F(设置文件, AFileThatDoesNotParseIsMovedAsideAndDefaultsAreWrittenAfter) {
  // The last three texts are valid JSON, but their top level is no object, so they are treated
  // like broken ones.
  for (const std::string text : {"{not json", "{\"主音量\":", "[1,2]", "\"文本\"", "42"}) {
    SCOPED_TRACE(text);
    // Files moved aside in earlier passes are removed, since each pass expects to find exactly
    // one.
    for (const auto& old : 移开的文件(文件夹)) fs::remove(old);
    写入(文件, text);
    游戏设置::主音量 = 0.6f;
    eng::LogCapture log;
    EXPECT_FALSE(配置文件::读取());
    EXPECT_EQ(游戏设置::主音量, 0.6f);
    EXPECT_GE(log.count(eng::LogLevel::Warning), 1u);
    EXPECT_FALSE(fs::exists(文件));
    auto moved = 移开的文件(文件夹);
    ASSERT_EQ(moved.size(), 1u);
    // The moved file keeps its bytes, so the player's broken settings can still be recovered.
    EXPECT_EQ(读出(moved[0]), text);

    配置文件::保存();
    EXPECT_EQ(读出(文件), k首次启动);
    EXPECT_TRUE(配置文件::读取());
  }
}

TEST_F(设置文件, AnEmptyFileCountsAsMissingAndIsNotMovedAside) {
  for (const std::string text : {"", "\n", "  \r\n"}) {
    SCOPED_TRACE(::testing::PrintToString(text));
    写入(文件, text);
    EXPECT_FALSE(配置文件::读取());
    EXPECT_TRUE(fs::exists(文件));
    EXPECT_TRUE(移开的文件(文件夹).empty());
  }
}

TEST_F(设置文件, VolumesAreClampedWhenRead) {
  struct Case {
    std::string 值;
    float 结果;
  };
  // Values beyond either end stop at 0 or 1: 1.7 becomes 1 and -0.2 becomes 0.
  const std::vector<Case> cases{{"5", 1.0f}, {"1.7", 1.0f}, {"-0.2", 0.0f}, {"0", 0.0f},
                                {"0.25", 0.25f}, {"1", 1.0f}, {"0.6000000238418579", 0.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.值);
    写入(文件, "{\"主音量\":" + c.值 + ",\"音效音量\":" + c.值 + ",\"音乐音量\":" + c.值 + "}\n");
    ASSERT_TRUE(配置文件::读取());
    EXPECT_EQ(游戏设置::主音量, c.结果);
    EXPECT_EQ(游戏设置::音效音量, c.结果);
    EXPECT_EQ(游戏设置::音乐音量, c.结果);
  }
  EXPECT_EQ(限制音量(std::numeric_limits<double>::quiet_NaN()), 0.0);
  // Positive infinity gives 0 and not 1, so non-finite values are handled apart from the clamp.
  EXPECT_EQ(限制音量(std::numeric_limits<double>::infinity()), 0.0);
  EXPECT_EQ(限制音量(-std::numeric_limits<double>::infinity()), 0.0);
}

TEST_F(设置文件, AMissingOrWronglyTypedKeyKeepsTheCurrentValue) {
  游戏设置::玩家名称 = "当前";
  游戏设置::主音量 = 0.3f;
  游戏设置::音效音量 = 0.4f;
  游戏设置::音乐音量 = 0.7f;
  // Only 音效音量 has a usable type here, so it alone changes, from 0.4 to 0.5. The load still
  // succeeds.
  写入(文件, "{\"版本\":9,\"玩家名称\":7,\"主音量\":\"大声\",\"音效音量\":0.5,\"音乐音量\":null}\n");
  ASSERT_TRUE(配置文件::读取());
  EXPECT_EQ(游戏设置::玩家名称, "当前");
  EXPECT_EQ(游戏设置::主音量, 0.3f);
  EXPECT_EQ(游戏设置::音效音量, 0.5f);
  EXPECT_EQ(游戏设置::音乐音量, 0.7f);
  EXPECT_EQ(游戏设置::当前版本, "0.4.0.4");  // the file's version is never read into the settings

  写入(文件, "{}\n");
  ASSERT_TRUE(配置文件::读取());
  EXPECT_EQ(游戏设置::玩家名称, "当前");
  // 0.5 comes from the previous load; an empty object changes nothing and does not bring back
  // defaults.
  EXPECT_EQ(游戏设置::音效音量, 0.5f);
}

TEST_F(设置文件, TheRecordSavesAndLoadsThroughTheTools) {
  ASSERT_TRUE(工具::保存数据(配置数据类{"0.5", "名", 0.5, 0.25, 0.0}, "Config", "config"));
  auto back = 工具::加载数据<配置数据类>("Config", "config");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->版本, "0.5");
  EXPECT_EQ(back->玩家名称, "名");
  EXPECT_EQ(back->音效音量, 0.25);
  EXPECT_EQ(工具::加载数据<配置数据类>("Config", "缺失"), std::nullopt);
}
