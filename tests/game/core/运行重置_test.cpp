// The reset list: the run start's steps by step, then entry order; the
// program-start values in entry order; what it refuses.
#include "game/core/运行重置.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

using 运行重置::开局顺序;
using 运行重置::重置表;

// Gives each test its own 重置表 and fills it with callbacks that write their name into 调用, so the
// order of calls can be compared as a list. 开局 sorts by step, while 全部重置 goes by entry order
// alone.
struct 重置表测试 : ::testing::Test {
  重置表 表;
  std::vector<std::string> 调用;
  std::function<void()> 记(std::string 名) {
    // The name is captured by value, since the callback runs after 记 has returned.
    return [this, 名] { 调用.push_back(名); };
  }
};

}  // namespace

TEST_F(重置表测试, TheRunStartRunsItsStepsByStepThenInEntryOrder) {
  表.登记("商店", 开局顺序::商店, 记("商店开局"), 记("商店初始"));
  表.登记("设置", 记("设置初始"));  // kept by every run
  表.登记("玩家", 开局顺序::玩家状态, 记("玩家开局"), 记("玩家初始"));
  表.登记("附属", 开局顺序::玩家附属, 记("附属开局"));
  // Shares its step with 玩家 and was entered later, so it runs right after it.
  表.登记("槽", 开局顺序::玩家状态, 记("槽开局"), 记("槽初始"));

  表.开局();
  EXPECT_EQ(调用, (std::vector<std::string>{"附属开局", "玩家开局", "槽开局", "商店开局"}));
  EXPECT_EQ(表.开局名称(), (std::vector<std::string>{"附属", "玩家", "槽", "商店"}));

  调用.clear();
  表.全部重置();
  EXPECT_EQ(调用, (std::vector<std::string>{"商店初始", "设置初始", "玩家初始", "槽初始"}))
      << "entry order; an entry with only a run-start step has nothing of its own to reset";
  EXPECT_EQ(表.名称(), (std::vector<std::string>{"商店", "设置", "玩家", "附属", "槽"}));
}

TEST_F(重置表测试, ANameTwiceOrAnEntryWithoutStepsIsRefused) {
  eng::LogCapture log;
  EXPECT_TRUE(表.登记("玩家", 记("一")));
  EXPECT_FALSE(表.登记("玩家", 记("二")));
  EXPECT_FALSE(表.登记("空", {}));
  EXPECT_FALSE(表.登记({.名称 = "", .初始值 = 记("无名"), .开局 = {}, .顺序 = 开局顺序::玩家状态}));
  // One error each for the repeated name, the entry without steps and the empty name.
  EXPECT_EQ(log.count(eng::LogLevel::Error), 3u);
  表.全部重置();
  EXPECT_EQ(调用, (std::vector<std::string>{"一"})) << "the first entry stays";
  EXPECT_TRUE(表.含有("玩家"));
  EXPECT_FALSE(表.含有("空"));
}
