// The system message queue takes messages from any thread and keeps the newest 50.
#include "game/ui/系统消息面板.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/游戏模式管理UI.h"

TEST(系统消息, PostsFromManyThreadsKeepTheNewestFifty) {
  运行重置守卫 守卫;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 100; ++i) 系统消息面板::添加消息("线程" + std::to_string(t) + "-" + std::to_string(i), 1);
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(系统消息面板::排队数量(), 系统消息面板::kMaxQueued);
  系统消息面板::清空();
  for (int i = 0; i < 60; ++i) 系统消息面板::添加消息(std::to_string(i), 1);
  auto all = 系统消息面板::取出全部();
  ASSERT_EQ(all.size(), 50u);
  EXPECT_EQ(all.front().内容, "10") << "the oldest are dropped";
  EXPECT_EQ(系统消息面板::排队数量(), 0u);
}

TEST_F(游戏测试, MessagesShowInTurnForTheirTime) {
  eng::Object& label = e.create("消息");
  label.add<eng::UiText>();
  auto* panel = e.create("面板").add<系统消息面板>();
  panel->文字 = label.ref();
  系统消息面板::添加消息("已连接", 0.1f);
  系统消息面板::添加消息("公告", 0.1f);
  app.run_frames(1);
  EXPECT_EQ(panel->当前消息(), "已连接");
  EXPECT_TRUE(label.active_self());
  app.run_frames(5);
  EXPECT_EQ(panel->当前消息(), "公告");
  app.run_frames(6);
  EXPECT_EQ(panel->当前消息(), "");
  EXPECT_FALSE(label.active_self()) << "hidden when nothing is left to say";
}

TEST_F(游戏测试, ModeUiShowsAndHidesByModeAtRunStart) {
  eng::Object& always = e.create("总是");
  eng::Object& never = e.create("从不");
  eng::Object& defence = e.create("防御");
  always.set_active(false);
  auto* m = e.create("管理").add<游戏模式管理UI>();
  m->初始化_激活 = {always.ref()};
  m->初始化_停止 = {never.ref()};
  m->列表 = {{::游戏模式::防御模式, {defence.ref()}, false}};
  游戏设置::游戏模式 = ::游戏模式::防御模式;
  游戏设置::开始游戏事件_全局事件.raise();
  EXPECT_TRUE(always.active_self());
  EXPECT_FALSE(never.active_self());
  EXPECT_FALSE(defence.active_self());
}
