// The server connection against a real listener on the loopback: connect,
// framed sends, received packets split and merged by TCP, breaks, refusals,
// hostile streams and a clean close.
#include "game/ui/界面表现端口.h"
#include "game/network/ClientPeer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "TestListener.h"
#include "../ui/系统消息测试.h"
#include "engine/core/log.h"
#include "engine/headless/headless_app.h"
#include "game/core/游戏设置.h"
#include "proto/records/Dto.h"
#include "game/ui/系统消息面板.h"
#include "../core/运行重置守卫.h"

namespace {

using 客户端::ClientPeer;
using 客户端::SocketMsg;
using 客户端::SocketMsgQueue;
using 网络测试::TestListener;
using 网络测试::等到;

// Plays the server by hand against one ClientPeer and checks what comes out: queued messages, the
// connection flags, the panel texts and the number of breaks. The fixture gives each peer the
// shared queue and a callback that counts breaks; a test connects, accepts on the listener, then
// sends bytes or closes. Receiving runs on the peer's own thread, so tests poll until the queue
// count or Finished changes before they check the results. Tests that compare panel texts after a
// successful connect empty the panel first.
struct 连接测试 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  TestListener server;
  std::shared_ptr<SocketMsgQueue> queue = std::make_shared<SocketMsgQueue>();
  // Atomic because the callback may run on the receive thread while the test body reads the count.
  std::atomic<int> breaks{0};

  // Messages reach only a live panel: one whose frames never run, so they stay queued.
  void SetUp() override { 静止消息面板(app.engine()); }

  // The callback captures the fixture, so a peer must not outlive it; the tests hold their peers
  // as locals, which go before the fixture does.
  std::unique_ptr<ClientPeer> 新连接(int port) {
    return std::make_unique<ClientPeer>("127.0.0.1", port, queue, [this] { ++breaks; });
  }
  /// A connected peer and its accepted socket on the listener.
  std::unique_ptr<ClientPeer> 已连接() {
    // Connect can succeed before Accept runs, because the kernel completes the handshake from the
    // listen backlog; that lets a single thread play both sides.
    auto peer = 新连接(server.port());
    EXPECT_TRUE(peer->Connect());
    EXPECT_TRUE(server.Accept());
    return peer;
  }

  // Flattens each message to "text/seconds", with the duration cut to a whole number, so one
  // vector comparison checks text, duration and order together.
  static std::vector<std::string> 系统消息() {
    std::vector<std::string> out;
    for (auto& m : 系统消息面板::取出全部()) out.push_back(m.内容 + "/" + std::to_string(int(m.持续时间)));
    return out;
  }
};

TEST_F(连接测试, ConnectSetsTheFlagsAndSendsFramedMessages) {
  eng::LogCapture log;
  auto peer = 已连接();
  EXPECT_TRUE(游戏设置::连接状态);
  EXPECT_FALSE(游戏设置::连接中);
  EXPECT_TRUE(log.contains("连接服务器成功！"));

  ASSERT_TRUE(peer->Send(2, 1009, std::nullopt));
  // Three little-endian 32-bit numbers: the length 8, which does not count its own four bytes,
  // then OpCode 2, then 0x03F1 = 1009. With no payload the frame is 4 + 8 = 12 bytes.
  const std::vector<uint8_t> expected{0x08, 0, 0, 0, 0x02, 0, 0, 0, 0xF1, 0x03, 0, 0};
  EXPECT_EQ(server.Read(12), expected);

  Protocol::Dto::游戏信息 info;
  info.游戏版本 = "0.4.0.4";
  ASSERT_TRUE(peer->Send(SocketMsg(2, 1001, info)));
  auto got = server.ReadMsg();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->OpCode, 2);
  EXPECT_EQ(got->SubCode, 1001);
  const auto* back = Protocol::payload_as<Protocol::Dto::游戏信息>(got->Value);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->游戏版本, "0.4.0.4");
}

TEST_F(连接测试, MergedPacketsAreQueuedInOrderAndASplitOneOnceWhole) {
  auto peer = 已连接();
  Protocol::Dto::公告 notice;
  notice.内容 = "欢迎";
  auto merged = TestListener::Packet(SocketMsg(2, 1003, notice));
  auto second = TestListener::Packet(SocketMsg(2, 1007));
  // Joined into one buffer so that the receiver can find the end of one packet and the start of
  // the next in a single read.
  merged.insert(merged.end(), second.begin(), second.end());
  ASSERT_TRUE(server.SendRaw(merged));
  // Dequeue gives an empty result when nothing is queued, so both messages must be there before a
  // and b are dereferenced.
  ASSERT_TRUE(等到([&] { return queue->Count() == 2; }));
  auto a = queue->Dequeue();
  auto b = queue->Dequeue();
  EXPECT_EQ(a->SubCode, 1003);
  ASSERT_TRUE(Protocol::payload_as<Protocol::Dto::公告>(a->Value));
  EXPECT_EQ(b->SubCode, 1007);
  EXPECT_FALSE(b->Value) << "a length of 8 carries no payload";

  // One message in three pieces, the first only 3 bytes of the length.
  const auto whole = TestListener::Packet(SocketMsg(5, 10002, Protocol::Dto::服务器返回信息{4, "标题", "内容"}));
  ASSERT_GT(whole.size(), 10u);
  ASSERT_TRUE(server.SendRaw({whole.begin(), whole.begin() + 3}));
  // Byte 3 completes the length and bytes 4 to 9 are the first six of the body, so the stream now
  // stops inside the body.
  ASSERT_TRUE(server.SendRaw({whole.begin() + 3, whole.begin() + 10}));
  // Holds whatever the receiver has read so far, since the packet is longer than the 10 bytes
  // sent.
  EXPECT_EQ(queue->Count(), 0u);
  ASSERT_TRUE(server.SendRaw({whole.begin() + 10, whole.end()}));
  ASSERT_TRUE(等到([&] { return queue->Count() == 1; }));
  EXPECT_EQ(queue->Dequeue()->SubCode, 10002);
  EXPECT_EQ(breaks, 0);
}

TEST_F(连接测试, TheServerClosingMidPacketIsABreak) {
  auto peer = 已连接();
  系统消息面板::清空();
  const auto whole = TestListener::Packet(SocketMsg(2, 1003, Protocol::Dto::公告{"未完"}));
  // Four bytes of length and two of the body, so the peer is still waiting for the rest when the
  // socket closes.
  ASSERT_TRUE(server.SendRaw({whole.begin(), whole.begin() + 6}));
  server.CloseClient();
  // The count, flags and texts are set from the peer's side, so they are compared after it reports
  // that it has finished.
  ASSERT_TRUE(等到([&] { return peer->Finished(); }));
  EXPECT_EQ(breaks, 1);
  EXPECT_FALSE(peer->Connected());
  EXPECT_FALSE(游戏设置::连接状态);
  EXPECT_FALSE(游戏设置::连接中);
  EXPECT_EQ(queue->Count(), 0u) << "half a packet is no message";
  EXPECT_EQ(系统消息(), (std::vector<std::string>{"与服务器断开连接/3", "正在重新连接服务器/5"}));
  EXPECT_FALSE(peer->Send(2, 1009, std::nullopt)) << "a broken peer sends nothing";
}

TEST_F(连接测试, ARefusedConnectLeavesTheGameOfflineAndTellsThePlayer) {
  TestListener refusing(false);  // the port is taken, but nobody listens
  eng::LogCapture log;
  auto peer = 新连接(refusing.port());
  EXPECT_FALSE(peer->Connect());
  EXPECT_FALSE(游戏设置::连接状态);
  EXPECT_FALSE(游戏设置::连接中);
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1u);
  EXPECT_EQ(系统消息(), std::vector<std::string>{"连接服务器失败/5"});
  EXPECT_TRUE(peer->Finished());
  EXPECT_FALSE(peer->Connect()) << "a used peer cannot connect again";
}

TEST_F(连接测试, AnUnknownHostFailsLikeARefusal) {
  // The .invalid domain is reserved and has no hosts, so the failure comes from the name lookup.
  // No break callback is passed here; that argument is optional.
  auto peer = std::make_unique<ClientPeer>("no-such-host.invalid", 6666, queue);
  EXPECT_FALSE(peer->Connect());
  EXPECT_EQ(系统消息(), std::vector<std::string>{"连接服务器失败/5"});
}

TEST_F(连接测试, SendingWithoutAConnectionOnlyLogs) {
  eng::LogCapture log;
  游戏设置::连接状态 = true;  // stale, as after a break nobody noticed yet
  auto peer = 新连接(server.port());
  // Send goes by the peer's own connection and not by the global flag, which still says connected.
  EXPECT_FALSE(peer->Send(2, 1009, std::nullopt));
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1u);
  EXPECT_TRUE(游戏设置::连接状态) << "flags unchanged";
  EXPECT_TRUE(系统消息().empty());
  // The periodic messages of an off-line game: said once, not every time.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(peer->Send(5, 10003, std::nullopt));
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1u);
  // Once connected and broken again, it is said again.
  ASSERT_TRUE(peer->Connect());
  server.Accept();
  peer->Close();
  EXPECT_FALSE(peer->Send(2, 1009, std::nullopt));
  // Seven sends have failed by now, but just two were logged: the first of the six before the
  // connect, and the one after Close.
  EXPECT_EQ(log.count(eng::LogLevel::Error), 2u);
}

TEST_F(连接测试, CloseWhileBlockedInReceiveEndsQuietly) {
  auto peer = 已连接();
  系统消息面板::清空();
  EXPECT_FALSE(peer->Finished());
  peer->Close();
  EXPECT_TRUE(peer->Finished()) << "Close waits for the receive thread";
  EXPECT_EQ(breaks, 0) << "a deliberate close is no break";
  EXPECT_TRUE(系统消息().empty());
  peer.reset();  // and the peer goes without waiting again
}

TEST_F(连接测试, DestroyingAConnectedPeerJoinsItsThread) {
  auto peer = 已连接();
  peer.reset();
  EXPECT_EQ(breaks, 0) << "going away is no break";
  EXPECT_TRUE(系统消息().empty());
}

// One bad stream: the name labels a failure in the trace, and the bytes follow a sound packet on
// the wire.
struct 恶意数据 {
  const char* 名称;
  std::vector<uint8_t> 字节;
};

TEST_F(连接测试, HostileStreamsBreakTheConnectionCleanly) {
  const std::vector<uint8_t> good = TestListener::Packet(SocketMsg(2, 1007, Protocol::Dto::游戏信息{"1.0"}));
  // Read as little-endian lengths, the first four are 2147483647, 1048577 (one over 1 MiB), -1
  // when signed, and 4, too short for the two codes. The last has a valid length of 12 and the
  // codes 2 and 1003, but its four payload bytes do not decode.
  const 恶意数据 cases[] = {
      {"oversized length", {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4}},
      {"just above the limit", {0x01, 0x00, 0x10, 0x00}},
      {"negative length", {0xFF, 0xFF, 0xFF, 0xFF}},
      {"body under 8 bytes", {0x04, 0, 0, 0, 2, 0, 0, 0}},
      {"garbage payload", {0x0C, 0, 0, 0, 2, 0, 0, 0, 0xEB, 0x03, 0, 0, 0xDE, 0xAD, 0xBE, 0xEF}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.名称);
    // All cases share one fixture, so the break count and the queue start afresh for each.
    breaks = 0;
    while (queue->Dequeue()) {
    }
    auto peer = 已连接();
    系统消息面板::清空();
    std::vector<uint8_t> bytes = good;  // a sound message first: it is still delivered
    bytes.insert(bytes.end(), c.字节.begin(), c.字节.end());
    ASSERT_TRUE(server.SendRaw(bytes));
    ASSERT_TRUE(等到([&] { return peer->Finished(); }));
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(游戏设置::连接状态);
    // Exactly one: the sound packet ahead of the bad bytes is kept, and the bad bytes add nothing.
    ASSERT_EQ(queue->Count(), 1u);
    EXPECT_EQ(queue->Dequeue()->SubCode, 1007);
    EXPECT_EQ(系统消息(), (std::vector<std::string>{"与服务器断开连接/3", "正在重新连接服务器/5"}));
  }
}

}  // namespace
