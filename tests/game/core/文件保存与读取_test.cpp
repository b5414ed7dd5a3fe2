// Device files: paths, refused names, atomic replacement, reads of missing
// files, moving a broken file aside, and the whole-object JSON tools.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/headless/headless_app.h"
#include "game/core/工具.h"
#include "game/core/文件保存与读取.h"
#include "game/core/文件保存与读取_内部.h"
#include "game/core/表现端口.h"
#include "game/core/配置数据类.h"
#include "运行重置守卫.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line breaks as they are on disk, so exact bytes can be compared. A file that
// cannot be opened gives an empty string, the same as an empty file; tests that need the
// difference ask fs::exists.
std::string 读出(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Goes around the code under test to plant broken or leftover files. The stream is a temporary, so
// the file is flushed and closed by the end of the statement, before the test reads it.
void 写入(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// Sorted because directory iteration has no fixed order. Hidden names are listed too, so a
// forgotten temporary file shows up in the comparison.
std::vector<std::string> 文件名(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

struct 设备文件 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  // Initialised from app, so it must stay declared after it.
  fs::path 根 = app.platform().data_dir();
};

}  // namespace

TEST_F(设备文件, PathsLiveUnderThePlatformFolderUnlessOverridden) {
  EXPECT_EQ(文件保存与读取::数据目录(), 根);
  EXPECT_EQ(文件保存与读取::文件路径("Save", "成就"), 根 / "Save" / "成就.json");

  fs::path 别处 = 根 / "别处";
  文件保存与读取::设置数据目录(别处);
  ASSERT_TRUE(文件保存与读取::保存("1", "Save", "zj"));
  EXPECT_EQ(读出(别处 / "Save" / "zj.json"), "1\n");
  EXPECT_FALSE(fs::exists(根 / "Save"));

  // An empty path ends the override and brings back the platform's folder.
  文件保存与读取::设置数据目录({});
  EXPECT_EQ(文件保存与读取::数据目录(), 根);
}

TEST_F(设备文件, SaveWritesTheTextAndOneLineBreakAndReplacesTheOldContent) {
  ASSERT_TRUE(文件保存与读取::保存("[1,2,3]", "Save", "item"));
  ASSERT_TRUE(文件保存与读取::保存("[4]", "Save", "item"));
  EXPECT_EQ(读出(根 / "Save" / "item.json"), "[4]\n");
  // 读取 returns the raw text with the line break that 保存 added; nothing is trimmed on the way back.
  EXPECT_EQ(文件保存与读取::读取("Save", "item"), "[4]\n");
  // No temporary file stays behind after a successful write.
  EXPECT_EQ(文件名(根 / "Save"), (std::vector<std::string>{"item.json"}));
}

TEST_F(设备文件, ReadingAMissingFileCreatesTheFolderAndLogs) {
  eng::LogCapture log;
  // This reader creates the folder even though there is nothing to read, whereas 工具::加载JSON,
  // tested further down, leaves the disk untouched for a missing file.
  EXPECT_EQ(文件保存与读取::读取("新文件夹", "config"), std::nullopt);
  EXPECT_TRUE(fs::is_directory(根 / "新文件夹"));
  EXPECT_TRUE(fs::is_empty(根 / "新文件夹"));
  EXPECT_TRUE(log.contains("文件不存在"));
}

TEST_F(设备文件, EveryNewFolderIsSyncedIntoTheFolderThatHoldsIt) {
  // The data folder two levels below an existing one: the save creates three folders,
  // and the entry of each lives in the folder above it.
  struct 情形 {
    const char* 名称;
    bool 保存;  // else a read of a missing file
  };
  for (const 情形 c : {情形{"save", true}, 情形{"read", false}}) {
    SCOPED_TRACE(c.名称);
    const fs::path 上层 = 根 / c.名称;
    // Only this level is made beforehand, which leaves 甲, 乙 and the last folder for the code under
    // test to create.
    fs::create_directories(上层);
    文件保存与读取::设置数据目录(上层 / "甲" / "乙");
    std::vector<fs::path> 已同步;
    // The observer captures 已同步 by reference, so it is removed again before the vector goes out of
    // scope at the end of each pass.
    文件保存与读取_内部::设置同步观察([&](const fs::path& p) { 已同步.push_back(p); });
    if (c.保存) ASSERT_TRUE(文件保存与读取::保存("1", "Save", "zj"));
    else EXPECT_EQ(文件保存与读取::读取("Config", "config"), std::nullopt);
    文件保存与读取_内部::设置同步观察(nullptr);
    文件保存与读取::设置数据目录({});
    const fs::path 末 = 上层 / "甲" / "乙" / (c.保存 ? "Save" : "Config");
    for (const fs::path& 新 : {上层 / "甲", 上层 / "甲" / "乙", 末}) {
      EXPECT_TRUE(fs::is_directory(新));
      // Looks for the parent and not the new folder itself: for 甲 the synced path must be 上层.
      // Without that sync, a crash could lose the new folder's entry along with the file saved
      // inside it.
      EXPECT_NE(std::find(已同步.begin(), 已同步.end(), 新.parent_path()), 已同步.end()) << 新;
    }
    // A folder that already exists is left alone.
    已同步.clear();
    文件保存与读取::设置数据目录(上层 / "甲" / "乙");
    文件保存与读取_内部::设置同步观察([&](const fs::path& p) { 已同步.push_back(p); });
    EXPECT_EQ(文件保存与读取_内部::创建文件夹(末), "");
    文件保存与读取_内部::设置同步观察(nullptr);
    文件保存与读取::设置数据目录({});
    EXPECT_TRUE(已同步.empty());
  }
}

TEST_F(设备文件, AStrayTemporaryFileFromAnInterruptedWriteLosesNothing) {
  ASSERT_TRUE(文件保存与读取::保存("{\"旧\":1}", "Config", "config"));
  // What a write killed before its rename leaves: a half-written temporary file.
  const fs::path 残留 = 根 / "Config" / ".config.json.tmp-4242-7";
  // The planted name follows the pattern of the writer's own temporary files, a dot, the target
  // name and a .tmp- suffix, so that the next save of config recognises it as a leftover.
  写入(残留, "{\"半");

  EXPECT_EQ(文件保存与读取::读取("Config", "config"), "{\"旧\":1}\n");
  auto j = 工具::加载JSON("Config", "config");
  ASSERT_TRUE(j);
  EXPECT_EQ((*j)["旧"], 1);

  // The next write replaces the file and clears the leftover.
  ASSERT_TRUE(文件保存与读取::保存("{\"新\":2}", "Config", "config"));
  EXPECT_EQ(读出(根 / "Config" / "config.json"), "{\"新\":2}\n");
  EXPECT_FALSE(fs::exists(残留));
}

TEST_F(设备文件, NamesThatCouldLeaveTheDataFolderAreRefused) {
  // The last entry is given with its length, because a string built from the bare literal would
  // stop at the zero byte and become the acceptable name "a".
  const std::vector<std::string> 拒绝{"", ".", "..", "a/b", "../x", "a\\b", std::string("a\0b", 3)};
  for (const std::string& bad : 拒绝) {
    SCOPED_TRACE(::testing::PrintToString(bad));
    EXPECT_FALSE(文件保存与读取::名称可用(bad));
    // Each bad name is tried once as the folder and once as the file name, paired with "ok", so
    // neither check can hide behind the other.
    for (auto [文件夹, 名称] : {std::pair{bad, std::string("ok")}, std::pair{std::string("ok"), bad}}) {
      eng::LogCapture log;
      EXPECT_EQ(文件保存与读取::文件路径(文件夹, 名称), std::nullopt);
      EXPECT_FALSE(文件保存与读取::保存("1", 文件夹, 名称));
      EXPECT_EQ(文件保存与读取::读取(文件夹, 名称), std::nullopt);
      EXPECT_FALSE(工具::保存JSON(nlohmann::ordered_json(1), 文件夹, 名称));
      EXPECT_EQ(工具::加载JSON(文件夹, 名称), std::nullopt);
      EXPECT_TRUE(log.contains("数据保存失败:(" + 文件夹 + "/" + 名称 + " )"));
      // Five calls are refused above but exactly four errors are expected; a log line added to or
      // dropped from one of them breaks this count.
      EXPECT_EQ(log.count(eng::LogLevel::Error), 4u);
    }
  }
  // Nothing was created in the data folder.
  EXPECT_TRUE(fs::is_empty(根));

  // Dots are refused only when they make up the whole name, as in "." and "..". Inside or in front
  // of other characters they are ordinary.
  for (const std::string good : {"config", "成就", "个人战绩", "a..b", ".隐藏", "x.y"}) {
    SCOPED_TRACE(good);
    EXPECT_TRUE(文件保存与读取::名称可用(good));
    EXPECT_TRUE(文件保存与读取::保存("0", "Save", good));
    EXPECT_EQ(文件保存与读取::读取("Save", good), "0\n");
  }
}

TEST_F(设备文件, ABrokenFileIsMovedAsideWithAWarning) {
  写入(根 / "Save" / "个人战绩.json", "[{\"坏");
  eng::LogCapture log;
  auto moved = 文件保存与读取::移开损坏文件("Save", "个人战绩");
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->parent_path(), 根 / "Save");
  EXPECT_EQ(moved->filename().string().rfind("个人战绩.json.bad-", 0), 0u);
  EXPECT_EQ(读出(*moved), "[{\"坏");
  EXPECT_FALSE(fs::exists(根 / "Save" / "个人战绩.json"));
  // Counted before the second move, which happens under the same capture.
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 1u);

  // A second broken file in the same second gets its own name.
  写入(根 / "Save" / "个人战绩.json", "x");
  auto again = 文件保存与读取::移开损坏文件("Save", "个人战绩");
  ASSERT_TRUE(again);
  // The name must be made unique beyond the time in it, otherwise the second move would overwrite
  // the first set-aside file and lose its content.
  EXPECT_NE(*again, *moved);
  EXPECT_EQ(读出(*moved), "[{\"坏");

  EXPECT_EQ(文件保存与读取::移开损坏文件("Save", "不存在"), std::nullopt);
}

// ---- whole-object tools ----

TEST_F(设备文件, SaveJsonWritesOneCompactValueWithTextAsItselfAndLogsThePath) {
  // An ordered object writes its keys in the order they were added, here 名称, b, a, 坏; the
  // library's default type would sort them.
  nlohmann::ordered_json j;
  j["名称"] = "引号\"反斜杠\\换行\n";
  j["b"] = 1.0;
  j["a"] = std::vector<int>{1, 2};
  j["坏"] = std::string("x\xff");  // invalid UTF-8 is replaced, never thrown on
  eng::LogCapture log;
  ASSERT_TRUE(工具::保存JSON(j, "Save", "测试"));
  const fs::path p = 根 / "Save" / "测试.json";
  // The lone byte FF comes back as EF BF BD, the UTF-8 form of the replacement character, and 1.0
  // keeps its decimal point, so it reads back as a floating-point number.
  EXPECT_EQ(读出(p), "{\"名称\":\"引号\\\"反斜杠\\\\换行\\n\",\"b\":1.0,\"a\":[1,2],\"坏\":\"x\xef\xbf\xbd\"}\n");
  EXPECT_TRUE(log.contains("保存数据成功. 位置:" + p.generic_string()));

  log.clear();
  auto back = 工具::加载JSON("Save", "测试");
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)["名称"], "引号\"反斜杠\\换行\n");
  EXPECT_EQ(back->begin().key(), "名称");  // file order is kept
  EXPECT_TRUE(log.contains("加载数据成功. 位置:" + p.generic_string()));
}

TEST_F(设备文件, LoadJsonOfAMissingFileIsNoneSilentlyAndCreatesNothing) {
  eng::LogCapture log;
  EXPECT_EQ(工具::加载JSON("Save", "zj"), std::nullopt);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(fs::exists(根 / "Save"));
}

TEST_F(设备文件, LoadJsonOfTextThatDoesNotParseIsNone) {
  for (const std::string text : {"", "\n", "[1,", "{\"a\":}", "真"}) {
    SCOPED_TRACE(text);
    写入(根 / "Save" / "item.json", text);
    eng::LogCapture log;
    EXPECT_EQ(工具::加载JSON("Save", "item"), std::nullopt);
    // The success line reports that the file was read, not that it parsed, so it appears even
    // though the result is none.
    EXPECT_TRUE(log.contains("加载数据成功. 位置:"));
    EXPECT_EQ(工具::加载数据<配置数据类>("Save", "item"), std::nullopt);
  }
  // Valid JSON of the wrong shape for T is none too.
  写入(根 / "Save" / "item.json", "[1,2]\n");
  EXPECT_EQ(工具::加载数据<配置数据类>("Save", "item"), std::nullopt);
}

TEST_F(设备文件, AFailedWriteReportsFalseLogsTheReasonAndKeepsNoTemporaryFile) {
  // A folder where the file should be: the final rename cannot replace it.
  fs::create_directories(根 / "Save" / "zj.json");
  eng::LogCapture log;
  // Writing the temporary file can succeed here and the failure comes at the rename, so this also
  // checks that the temporary file is removed afterwards.
  EXPECT_FALSE(工具::保存JSON(nlohmann::ordered_json::array({1}), "Save", "zj"));
  ASSERT_EQ(log.count(eng::LogLevel::Error), 1u);
  EXPECT_EQ(log.lines().back().text.rfind("数据保存失败:(Save/zj )", 0), 0u);
  // The line must be longer than its fixed prefix, which means a reason follows it.
  EXPECT_GT(log.lines().back().text.size(), std::string("数据保存失败:(Save/zj )").size());
  EXPECT_EQ(文件名(根 / "Save"), (std::vector<std::string>{"zj.json"}));

  EXPECT_FALSE(文件保存与读取::保存("[1]", "Save", "zj"));
  EXPECT_EQ(文件名(根 / "Save"), (std::vector<std::string>{"zj.json"}));
}

TEST_F(设备文件, AFolderThatCannotBeWrittenIsToldToThePlayerOnceAndTheGameGoesOn) {
  struct 记下 : 表现端口 {
    // Points to a vector owned by the test, because the port itself is handed over to 表现::安装 and
    // the test keeps no pointer to it.
    std::vector<std::string>* 消息;
    explicit 记下(std::vector<std::string>* m) : 消息(m) {}
    void 系统消息(const std::string& 文本, float) override { 消息->push_back(文本); }
  };
  std::vector<std::string> 消息;
  表现::安装(std::make_unique<记下>(&消息));
  fs::create_directories(根 / "Save" / "zj.json");
  fs::create_directories(根 / "Config" / "config.json");
  eng::LogCapture log;
  // Three failures through two entry points and in two folders: the single message covers them all
  // and is not counted per file or per folder.
  EXPECT_FALSE(工具::保存JSON(nlohmann::ordered_json::array({1}), "Save", "zj"));
  EXPECT_FALSE(文件保存与读取::保存("{}", "Config", "config"));
  EXPECT_FALSE(文件保存与读取::保存("[2]", "Save", "zj"));
  EXPECT_EQ(log.count(eng::LogLevel::Error), 3u) << "each failure is logged";
  EXPECT_EQ(消息, std::vector<std::string>{文件保存与读取::k无法保存提示}) << "the player is told once";
  EXPECT_TRUE(文件保存与读取::保存("[3]", "Save", "ok")) << "other files still save";
}
