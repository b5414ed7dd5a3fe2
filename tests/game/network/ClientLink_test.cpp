// The manager's connection across breaks: one automatic reconnect per break,
// throttled, replies received before a break kept, and a shutdown that leaves
// no thread behind.
#include "game/network/ClientLink.h"

#include <gtest/gtest.h>

#include "TestListener.h"
#include "../ui/系统消息测试.h"
#include "engine/core/log.h"
#include "engine/headless/headless_app.h"
#include "game/core/游戏设置.h"
#include "proto/records/Dto.h"
#include "game/ui/系统消息面板.h"
#include "../core/运行重置守卫.h"

namespace {

using 客户端::ClientLink;
using 客户端::SocketMsg;
using 网络测试::TestListener;
using 网络测试::等到;

struct 重连测试 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  TestListener server;
  // Messages reach only a live panel: one whose frames never run, so they stay queued.
  void SetUp() override { 静止消息面板(app.engine()); }
};

TEST_F(重连测试, ABreakReconnectsAtOnceAndKeepsTheRepliesAlreadyReceived) {
  auto link = ClientLink::Create("127.0.0.1", server.port());
  ASSERT_TRUE(link->ConnectCurrent());
  ASSERT_TRUE(server.Accept());
  auto first = link->Current();

  // A reply, then the server drops the connection.
  ASSERT_TRUE(server.SendMsg(SocketMsg(2, 1005, Protocol::Dto::排行榜玩家战绩{})));
  server.CloseClient();
  ASSERT_TRUE(server.Accept()) << "the break reconnects on its own";
  ASSERT_TRUE(等到([&] { return first->Finished() && link->Current() != first && link->Current()->Connected(); }));
  EXPECT_TRUE(游戏设置::连接状态);
  ASSERT_EQ(link->Queue().Count(), 1u);
  EXPECT_EQ(link->Queue().Dequeue()->SubCode, 1005) << "the old connection's reply is not lost";

  // The reconnected peer sends; the replaced one is released on the main loop.
  EXPECT_TRUE(link->Send(SocketMsg(2, 1009)));
  EXPECT_EQ(server.ReadMsg()->SubCode, 1009);
  std::weak_ptr<客户端::ClientPeer> old = first;
  first.reset();
  link->ReapRetired();
  EXPECT_TRUE(old.expired());
}

TEST_F(重连测试, ASecondBreakSoonAfterIsNotReconnectedAutomatically) {
  auto link = ClientLink::Create("127.0.0.1", server.port());
  ASSERT_TRUE(link->ConnectCurrent());
  ASSERT_TRUE(server.Accept());
  server.CloseClient();
  ASSERT_TRUE(server.Accept());
  ASSERT_TRUE(等到([&] { return link->Current()->Connected(); }));
  auto second = link->Current();

  eng::LogCapture log;
  server.CloseClient();
  ASSERT_TRUE(等到([&] { return second->Finished(); }));
  EXPECT_TRUE(log.contains("距上次自动重连太近"));
  EXPECT_FALSE(server.Pending()) << "no new connection attempt";
  EXPECT_EQ(link->Current(), second);
  EXPECT_FALSE(游戏设置::连接状态);

  // A caller's request is not throttled.
  EXPECT_TRUE(link->Reconnect(ClientLink::Cause::Request));
  EXPECT_TRUE(server.Accept());
  EXPECT_NE(link->Current(), second);
}

TEST_F(重连测试, ShutdownClosesEveryPeerAndStopsReconnecting) {
  auto link = ClientLink::Create("127.0.0.1", server.port());
  ASSERT_TRUE(link->ConnectCurrent());
  ASSERT_TRUE(server.Accept());
  auto peer = link->Current();
  系统消息面板::清空();
  link->Shutdown();
  EXPECT_TRUE(peer->Finished());
  EXPECT_TRUE(系统消息面板::取出全部().empty()) << "a deliberate close tells the player nothing";
  EXPECT_FALSE(link->Reconnect(ClientLink::Cause::Request));
  EXPECT_FALSE(server.Pending());
}

TEST_F(重连测试, ShutdownWhileTheServerKeepsDroppingEndsCleanly) {
  auto link = ClientLink::Create("127.0.0.1", server.port());
  link->reconnect_throttle = 0;  // every break reconnects
  ASSERT_TRUE(link->ConnectCurrent());
  // A break that lands while the previous reconnect is still finishing is
  // ignored, so the churn may stop early.
  for (int i = 0; i < 5 && server.Accept(1.0); ++i) server.CloseClient();
  link->Shutdown();  // possibly in the middle of a reconnect on a receive thread
  link->ReapRetired();
  SUCCEED();
}

}  // namespace
