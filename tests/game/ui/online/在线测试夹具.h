// A headless game with a network manager connected to a local test server,
// for the menu's online panels: what they send is read back from the server.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/game/network/TestListener.h"
#include "engine/core/engine.h"
#include "engine/headless/headless_app.h"
#include "game/core/游戏设置.h"
#include "game/network/NetManager.h"
#include "game/ui/确认面板.h"
#include "game/ui/系统消息面板.h"
#include "engine/core/ui_widgets.h"
#include "tests/game/core/运行重置守卫.h"

struct 在线测试 : ::testing::Test {
  运行重置守卫 守卫;  // first: before the engine is made and after it is gone
  eng::HeadlessApp app;
  eng::Engine& e = app.engine();
  网络测试::TestListener server;

  /// A manager connected to the test server, its version announcement read.
  客户端::NetManager& 连接() {
    eng::Object& o = e.create("网络");
    o.set_active(false);
    auto* m = o.add<客户端::NetManager>();
    m->port = server.port();
    o.set_active(true);
    app.run_seconds(客户端::NetManager::连接延迟 + 0.04);
    EXPECT_TRUE(server.Accept());
    auto hello = server.ReadMsg();
    EXPECT_TRUE(hello && hello->SubCode == 1001);
    return *m;
  }
  /// A manager that never connected.
  客户端::NetManager& 离线管理器() {
    eng::Object& o = e.create("网络");
    o.set_active(false);
    auto* m = o.add<客户端::NetManager>();
    m->port = server.port();
    m->离线 = true;
    o.set_active(true);
    return *m;
  }
  /// Game-area messages the client has sent since the last call (activity messages left out).
  std::vector<客户端::SocketMsg> 收到(double wait = 0.15) {
    std::vector<客户端::SocketMsg> out;
    while (auto m = server.ReadMsg(wait))
      if (m->OpCode == 2) out.push_back(*m);
    return out;
  }

  /// The shared message panel with title and text, closed.
  确认面板& 消息面板() {
    eng::Object& o = e.create("确认面板");
    o.set_active(false);
    auto* p = o.add<确认面板>();
    p->标题 = e.create("标题", &o).ref();
    p->标题->add<eng::UiText>();
    p->内容 = e.create("内容", &o).ref();
    p->内容->add<eng::UiText>();
    o.set_local_position(确认面板::k关闭位置);
    o.set_active(true);
    return *p;
  }
  static std::string 文字(const eng::Ref<eng::Object>& o) { return o->get<eng::UiText>()->text; }
};
