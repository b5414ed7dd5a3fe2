// The event registry of the online layer: registration order, removal of the
// right entry, warnings for unknown codes, receivers that are gone.
#include "game/network/ManagerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/headless/headless_app.h"

namespace {

// Shared by both receivers, so the order of calls between them is visible; SetUp clears it.
std::vector<std::string> g_calls;

class 记录者 : public eng::Comp<记录者, 客户端::MonoBase> {
 public:
  std::string 名称;
  void Execute(int eventCode, const std::any& message) override {
    // The pointer form of any_cast gives null for another type instead of throwing, so an
    // unexpected message shows up as "?" in the list.
    const auto* text = std::any_cast<std::string>(&message);
    g_calls.push_back(名称 + ":" + std::to_string(eventCode) + ":" + (text ? *text : "?"));
  }
};

struct 注册表测试 : ::testing::Test {
  eng::HeadlessApp app;
  eng::Engine& e = app.engine();
  客户端::ManagerBase* reg = nullptr;
  记录者 *a = nullptr, *b = nullptr;
  void SetUp() override {
    g_calls.clear();
    reg = e.create("注册表").add<客户端::ManagerBase>();
    a = e.create("甲").add<记录者>();
    a->名称 = "甲";
    b = e.create("乙").add<记录者>();
    b->名称 = "乙";
  }
};

TEST_F(注册表测试, ExecuteCallsEveryRegisteredReceiverInOrder) {
  const int codes[] = {1, 2};
  // b is registered first although a was created first, so the expected order can come only from
  // registration. The array form enters b under both codes in one call.
  reg->Add(codes, b);
  reg->Add(1, a);
  reg->Execute(1, std::string("x"));
  reg->Execute(2, std::string("y"));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"乙:1:x", "甲:1:x", "乙:2:y"}));
}

TEST_F(注册表测试, RemoveTakesOnlyThatReceiverAndDropsAnEmptyCode) {
  reg->Add(1, a);
  reg->Remove(1, b);  // not registered there: the others stay
  // count is checked before the index operator is used, because indexing a missing code would
  // insert an empty entry and hide its removal.
  ASSERT_EQ(reg->dict.count(1), 1u);
  EXPECT_EQ(reg->dict[1].size(), 1u);
  reg->Add(1, b);
  reg->Remove(1, a);
  reg->Execute(1, std::string("z"));
  EXPECT_EQ(g_calls, std::vector<std::string>{"乙:1:z"});
  // With the last receiver gone the code itself is erased, so it counts as unregistered again.
  reg->Remove(1, b);
  EXPECT_EQ(reg->dict.count(1), 0u);
}

TEST_F(注册表测试, UnknownCodesAreWarnedAbout) {
  eng::LogCapture log;
  reg->Execute(7, std::string("x"));
  reg->Remove(8, a);
  EXPECT_TRUE(log.contains("没有注册 ： 7"));
  EXPECT_TRUE(log.contains("没有这个事件8注册"));
  EXPECT_EQ(log.count(eng::LogLevel::Warning), 2u);
  // Both calls are harmless: one warning each and no receiver reached.
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(注册表测试, AReceiverThatIsGoneIsSkipped) {
  reg->Add(1, a);
  reg->Add(1, b);
  // a is never removed from the registry, so Execute meets an entry whose object is gone. The raw
  // pointer a must not be used after the next frame.
  e.destroy(&a->object());
  app.run_frames(1);
  reg->Execute(1, std::string("w"));
  EXPECT_EQ(g_calls, std::vector<std::string>{"乙:1:w"});
}

}  // namespace
