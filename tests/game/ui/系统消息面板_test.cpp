// The system message panel: the queue takes messages from any thread and keeps
// the newest 50; one message a frame shows as its own copy of the template for
// its own time; messages sent while no panel exists are dropped.
#include "game/ui/系统消息面板.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/游戏模式管理UI.h"

namespace {

/// A panel as the boot scene builds it: a hidden template line and the list its copies go to.
struct 消息面板测试 : 游戏测试 {
  eng::Object* 列表 = nullptr;
  系统消息面板* 面板 = nullptr;

  消息面板测试() { 系统消息面板::清空(); }
  ~消息面板测试() override { 系统消息面板::清空(); }

  系统消息面板& 建面板() {
    eng::Object& 画布 = e.create("系统消息画布");
    列表 = &e.create("列表", &画布);
    eng::Object& 样板 = e.create("样板", &画布);
    e.create("Text", &样板).add<eng::UiText>();
    样板.set_active(false);
    面板 = 画布.add<系统消息面板>();
    面板->样板 = 样板.ref();
    面板->列表 = 列表->ref();
    return *面板;
  }
  /// The texts of the copies under the list, in child order.
  std::vector<std::string> 列表文字() const {
    std::vector<std::string> out;
    for (const auto& c : 列表->children())
      if (eng::Object* o = c.get(); o && !o->destroyed_pending() && o->active_self())
        if (eng::Object* t = o->find_child("Text")) out.push_back(t->get<eng::UiText>()->text);
    return out;
  }
};

using 文字组 = std::vector<std::string>;

}  // namespace

TEST_F(消息面板测试, PostsFromManyThreadsKeepTheNewestFifty) {
  建面板();  // its frames never run here: the queue only fills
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

TEST_F(消息面板测试, MessagesQueuedTogetherShowOnePerFrameAndStayTogetherForTheirOwnTime) {
  建面板();
  系统消息面板::添加消息("已连接", 0.1f);
  系统消息面板::添加消息("公告", 0.3f);
  app.run_frames(1);
  EXPECT_EQ(列表文字(), 文字组{"已连接"}) << "one message leaves the queue per frame";
  EXPECT_EQ(系统消息面板::排队数量(), 1u);
  app.run_frames(1);
  EXPECT_EQ(列表文字(), (文字组{"已连接", "公告"})) << "both on show, the newest last";
  EXPECT_EQ(面板->显示中(), (文字组{"已连接", "公告"}));
  EXPECT_EQ(面板->当前消息(), "公告");
  app.run_frames(3);  // 0.08 s after the first appeared
  EXPECT_EQ(列表文字(), (文字组{"已连接", "公告"}));
  app.run_frames(2);  // 0.12 s
  EXPECT_EQ(列表文字(), 文字组{"公告"}) << "the first is gone after its 0.1 s";
  app.run_frames(8);  // 0.26 s after the second appeared
  EXPECT_EQ(列表文字(), 文字组{"公告"});
  app.run_frames(3);  // 0.32 s
  EXPECT_TRUE(列表文字().empty()) << "the second after its 0.3 s";
  EXPECT_EQ(面板->当前消息(), "");
  EXPECT_EQ(列表->child_count(), 0u) << "the copies are destroyed";
}

TEST_F(消息面板测试, MessagesCountDownInRealTimeWhileThePanelsPauseTheGame) {
  建面板();
  e.set_time_scale(0);
  系统消息面板::添加消息("暂停中也会消失", 0.1f);
  app.run_frames(1);
  EXPECT_EQ(列表文字(), 文字组{"暂停中也会消失"});
  app.run_frames(6);
  EXPECT_TRUE(列表文字().empty());
}

TEST_F(消息面板测试, AMessageSentWhileNoPanelExistsIsDropped) {
  系统消息面板::添加消息("无人接收", 5);
  EXPECT_EQ(系统消息面板::排队数量(), 0u);
  建面板();
  系统消息面板::添加消息("有人接收", 5);
  app.run_frames(3);
  EXPECT_EQ(列表文字(), 文字组{"有人接收"}) << "only what was sent to a live panel";
  e.destroy(&面板->object());
  app.run_frames(1);
  ASSERT_EQ(系统消息面板::脚本.get(), nullptr);
  系统消息面板::添加消息("面板已关", 5);
  EXPECT_EQ(系统消息面板::排队数量(), 0u) << "gone with the panel";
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
