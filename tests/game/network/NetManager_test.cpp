// The network manager in a headless game: connect and version announcement,
// the activity message, the per-frame drain and routing on the main loop, the
// server's notices and version reply, a hostile server, and the retry.
#include "game/ui/界面表现端口.h"
#include "game/network/NetManager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "../ui/系统消息测试.h"
#include "TestListener.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/headless/headless_app.h"
#include "game/core/游戏设置.h"
#include "proto/records/Dto.h"
#include "game/ui/online/离线提醒窗口.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/确认面板.h"
#include "game/ui/系统消息面板.h"
#include "../core/运行重置守卫.h"

namespace {

using 客户端::NetManager;
using 客户端::SocketMsg;
using 网络测试::TestListener;
using 网络测试::等到;
namespace Dto = Protocol::Dto;

// Runs a NetManager in a headless engine, stepping game time by hand while a TestListener answers
// over real sockets. The connection tests follow a message from the socket into the queue and, on
// the next frame, to its handler; the router tests skip the socket and pass messages straight to
// processSocketMsg. Socket work takes real time and timers take game time, so the tests combine
// frame steps with bounded waits. This counter records loads of the test menu scene.
int g_菜单载入 = 0;

struct 网络管理测试 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  // Bound to the engine that app owns, so app has to stay declared above it.
  eng::Engine& e = app.engine();

  // Done in the constructor and not in SetUp, so it also runs for 路由测试, whose SetUp replaces the
  // base one without calling it.
  网络管理测试() { 静止消息面板(e); }

  NetManager& 管理器(int port, bool offline = false) {
    eng::Object& o = e.create("网络");
    // The object is off while the component is added, so port and 离线 are already set when the
    // manager starts on activation.
    o.set_active(false);
    auto* m = o.add<NetManager>();
    m->port = port;
    m->离线 = offline;
    o.set_active(true);
    return *m;
  }
  /// A manager connected to `server`, its version announcement already read.
  NetManager& 已连接(TestListener& server) {
    NetManager& m = 管理器(server.port());
    // The extra 0.04 s carries the clock past the delay, so that the frame which connects has run
    // before Accept waits.
    app.run_seconds(NetManager::连接延迟 + 0.04);
    EXPECT_TRUE(server.Accept());
    auto hello = server.ReadMsg();
    // Also takes the announcement off the stream; otherwise a test's first ReadMsg would return it
    // in place of the message under test.
    EXPECT_TRUE(hello && hello->SubCode == 1001);
    return m;
  }
  static std::vector<std::string> 系统消息() {
    std::vector<std::string> out;
    for (auto& m : 系统消息面板::取出全部()) out.push_back(m.内容 + "/" + std::to_string(int(m.持续时间)));
    return out;
  }
};

TEST_F(网络管理测试, ConnectsAfterOneSecondAndAnnouncesTheRunningVersion) {
  TestListener server;
  NetManager& m = 管理器(server.port());
  EXPECT_EQ(NetManager::Instance.get(), &m);
  app.run_seconds(NetManager::连接延迟 - 0.1);
  EXPECT_FALSE(server.Pending()) << "not before the 1 s wait";
  // 0.9 s and 0.14 s make 1.04 s, just past the delay.
  app.run_seconds(0.14);
  ASSERT_TRUE(server.Accept());
  EXPECT_TRUE(游戏设置::连接状态);
  auto hello = server.ReadMsg();
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->OpCode, 2);
  EXPECT_EQ(hello->SubCode, 1001);
  const auto* info = Protocol::payload_as<Dto::游戏信息>(hello->Value);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->游戏版本, 游戏设置::当前版本);
}

TEST_F(网络管理测试, AnEmptyHostFallsBackToTheLoopback) {
  eng::Object& o = e.create("网络");
  o.set_active(false);
  auto* m = o.add<NetManager>();
  m->IP = "";
  // An offline manager still builds its client, which the address checks below read, but does not
  // try to connect.
  m->离线 = true;
  o.set_active(true);
  EXPECT_EQ(m->IP, "127.0.0.1");
  EXPECT_EQ(m->client()->ip(), "127.0.0.1");
  EXPECT_EQ(m->client()->port(), 6666);
}

TEST_F(网络管理测试, TheActivityMessageGoesAfterThreeSecondsThenEveryThirty) {
  TestListener server;
  已连接(server);
  // 已连接 has used about 1.04 s, so 2.02 s more brings the clock to about 3.06 s, just past the
  // first activity message.
  app.run_seconds(NetManager::首次活动延迟 - NetManager::连接延迟 + 0.02);
  auto first = server.ReadMsg();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->OpCode, 5);
  EXPECT_EQ(first->SubCode, 10003);
  const auto* data = Protocol::payload_as<Dto::动态数据>(first->Value);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->time.Kind, Dto::DateTimeKind::Local);
  // The next message is due about 30 s after the first, near 33 s. This step stops at about 32.96
  // s and the 0.12 s step below reaches 33.08 s.
  app.run_seconds(NetManager::活动间隔 - 0.1);
  EXPECT_TRUE(server.Read(1, 0.05).empty()) << "not before 30 s";
  app.run_seconds(0.12);
  auto second = server.ReadMsg();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->SubCode, 10003);
}

TEST_F(网络管理测试, ReceivedMessagesAreHandledOnTheMainLoopDuringTheFrameOnly) {
  TestListener server;
  NetManager& m = 已连接(server);
  const auto main_thread = std::this_thread::get_id();
  std::vector<std::thread::id> calls;
  客户端::游戏模块::注册回复(1004, [&](const std::optional<Protocol::Payload>& v) {
    calls.push_back(std::this_thread::get_id());
    EXPECT_TRUE(Protocol::payload_as<Protocol::RecordArray<Dto::排行榜基础数据>>(v));
  });

  Protocol::RecordArray<Dto::排行榜基础数据> page{std::make_shared<Dto::排行榜基础数据>()};
  ASSERT_TRUE(server.SendMsg(SocketMsg(2, 1003, Dto::公告{"今晚维护"})));
  ASSERT_TRUE(server.SendMsg(SocketMsg(2, 1004, page)));
  ASSERT_TRUE(server.SendMsg(SocketMsg(5, 10002, Dto::服务器返回信息{4, "通知", "四秒"})));
  ASSERT_TRUE(server.SendMsg(SocketMsg(9, 1)));  // no such area: logged and ignored
  // No frame runs during this wait, so the four messages can pile up in the queue and the checks
  // below can show that arrival alone triggers no handler.
  ASSERT_TRUE(等到([&] { return m.link()->Queue().Count() == 4; }));
  EXPECT_EQ(游戏设置::公告, "") << "nothing is handled off the main loop";
  EXPECT_TRUE(calls.empty());

  eng::LogCapture log;
  // A single frame empties the whole queue, not one message per frame.
  app.run_frames(1);
  EXPECT_EQ(m.link()->Queue().Count(), 0u);
  EXPECT_EQ(游戏设置::公告, "今晚维护");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], main_thread);
  EXPECT_EQ(系统消息(), std::vector<std::string>{"四秒/4"});
  EXPECT_TRUE(log.contains("OpCode接收到的是:9SubCode接收到的是:1"));
}

TEST_F(网络管理测试, AHostileServerIsDroppedAndThePlayerTold) {
  TestListener server;
  NetManager& m = 已连接(server);
  // Kept because the automatic reconnect may already have replaced m.client() by the time Finished
  // is asked.
  auto first = m.client();
  系统消息面板::清空();
  ASSERT_TRUE(server.SendRaw({0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}));
  ASSERT_TRUE(等到([&] { return first->Finished(); }));
  EXPECT_EQ(系统消息(), (std::vector<std::string>{"与服务器断开连接/3", "正在重新连接服务器/5"}));
  // The automatic reconnect reaches the same server; the game goes on.
  ASSERT_TRUE(server.Accept());
  // Both conditions are needed: the old client has to be replaced, and the new one has to be
  // connected before bytes are sent to it.
  ASSERT_TRUE(等到([&] { return m.client() != first && m.client()->Connected(); }));
  // A well-formed frame of length 12 with codes 2 and 1003, whose four payload bytes are plain
  // text and no encoded record.
  ASSERT_TRUE(server.SendRaw({0x0C, 0, 0, 0, 2, 0, 0, 0, 0xEB, 0x03, 0, 0, 'e', 'v', 'i', 'l'}));
  app.run_frames(3);
  EXPECT_EQ(游戏设置::公告, "") << "a garbage payload creates nothing";
  e.destroy(&m.object());
  app.run_frames(1);
  EXPECT_FALSE(NetManager::Instance);
}

TEST_F(网络管理测试, SendingOfflineFailsQuietlyAndSaysSo) {
  NetManager& m = 管理器(1, true);
  eng::LogCapture log;
  EXPECT_FALSE(m.send(2, 1009));
  EXPECT_EQ(log.count(eng::LogLevel::Error), 1u);
  EXPECT_TRUE(系统消息().empty());
  // Four seconds run past both the connect delay and the first activity delay, so a timer that
  // ignored 离线 would show in the flag.
  app.run_seconds(NetManager::首次活动延迟 + NetManager::连接延迟);
  EXPECT_FALSE(游戏设置::连接状态) << "offline never connects on its own";
}

TEST_F(网络管理测试, TheRetryUsesANewConnectionAndAnnouncesTheVersion) {
  TestListener server(false);  // taken, refusing
  NetManager& m = 管理器(server.port());
  app.run_seconds(NetManager::连接延迟 + 0.04);
  EXPECT_FALSE(游戏设置::连接状态);
  EXPECT_EQ(系统消息(), std::vector<std::string>{"连接服务器失败/5"});
  // Kept to prove that the retry builds a new client; a used peer refuses a second Connect, so the
  // old one could not serve.
  auto dead = m.client();

  // Opens the same port that refused before, so the retry succeeds without any change to the
  // manager's settings.
  server.Listen();
  eng::Object& w = e.create("离线提醒窗口");
  auto* window = w.add<客户端::离线提醒窗口>();
  window->按钮_重新连接();
  app.run_seconds(NetManager::连接延迟 + 0.04);
  ASSERT_TRUE(server.Accept());
  EXPECT_TRUE(游戏设置::连接状态);
  EXPECT_NE(m.client(), dead);
  auto hello = server.ReadMsg();
  ASSERT_TRUE(hello);
  EXPECT_EQ(hello->SubCode, 1001);
}

// ---- handlers, fed straight to the router ----

struct 路由测试 : 网络管理测试 {
  NetManager* m = nullptr;
  void SetUp() override {
    // A global outlives a single test, so it is reset before each one.
    g_菜单载入 = 0;
    eng::define_scene(1, "测试主菜单", [] { ++g_菜单载入; });
    eng::define_scene(73, "网络测试关卡", [] {});
    // Offline, so the flags and texts change through the messages a test passes in and not through
    // a connection.
    m = &管理器(1, true);
  }
};

TEST_F(路由测试, TheVersionReplyOpensTheMenuOnlyOutsideARun) {
  // The manager from SetUp is used again after this load, so it has to survive a scene change.
  ASSERT_TRUE(e.load_scene(1));
  app.run_frames(1);
  ASSERT_EQ(g_菜单载入, 1);
  m->processSocketMsg(SocketMsg(2, 1007, Dto::游戏信息{"9.9.9"}));
  EXPECT_EQ(游戏设置::最新版本, "9.9.9");
  EXPECT_TRUE(游戏设置::连接状态);
  EXPECT_FALSE(游戏设置::连接中);
  // The version and flags are set within the call; the menu load is looked for after a frame.
  app.run_frames(1);
  EXPECT_EQ(g_菜单载入, 2);

  ASSERT_TRUE(e.load_scene(73));
  app.run_frames(1);
  // The flag for a menu load is the scene: in scene 73 the same reply still updates the version
  // but leaves the scene alone.
  m->processSocketMsg(SocketMsg(2, 1007, Dto::游戏信息{}));
  EXPECT_EQ(游戏设置::最新版本, "") << "a null version reads as empty";
  app.run_frames(1);
  EXPECT_EQ(e.scene_index(), 73) << "a run is never thrown away";
  EXPECT_EQ(g_菜单载入, 2);
}

TEST_F(路由测试, RepliesOfAnotherRecordClassAreIgnored) {
  游戏设置::公告 = "旧";
  m->processSocketMsg(SocketMsg(2, 1003, Dto::游戏信息{"不是公告"}));
  m->processSocketMsg(SocketMsg(2, 1003));
  m->processSocketMsg(SocketMsg(2, 1007, Dto::公告{"不是版本"}));
  EXPECT_EQ(游戏设置::公告, "旧");
  // The 1007 message with the wrong record is rejected before it can mark the game as connected.
  EXPECT_FALSE(游戏设置::连接状态);
  // The right record with no text does replace "旧", which tells an empty notice from an ignored
  // one.
  m->processSocketMsg(SocketMsg(2, 1003, Dto::公告{}));
  EXPECT_EQ(游戏设置::公告, "") << "a null text reads as empty";
}

TEST_F(路由测试, ServerNoticesGoToTheDialogOrTheMessagePanel) {
  eng::Object& p = e.create("确认面板");
  p.set_active(false);
  auto* panel = p.add<确认面板>();
  auto 文字 = [&](const char* name) {
    eng::Object& o = e.create(name, &p);
    o.add<eng::UiText>();
    return o.ref();
  };
  panel->标题 = 文字("标题");
  panel->内容 = 文字("内容");
  panel->确认按钮 = e.create("确认", &p).ref();
  panel->取消按钮 = e.create("取消", &p).ref();
  p.set_active(true);
  // Closed first, so that the open state checked below can come from the 10001 message alone.
  panel->关闭UI();

  m->processSocketMsg(SocketMsg(5, 10001, Dto::服务器返回信息{0, "维护", "服务器将在十分钟后重启"}));
  EXPECT_TRUE(panel->已打开());
  EXPECT_EQ(panel->标题->get<eng::UiText>()->text, "维护");
  EXPECT_EQ(panel->内容->get<eng::UiText>()->text, "服务器将在十分钟后重启");
  EXPECT_TRUE(panel->确认按钮->active_self());
  EXPECT_FALSE(panel->取消按钮->active_self()) << "an OK button only";
  m->processSocketMsg(SocketMsg(5, 10001, Dto::服务器返回信息{}));
  EXPECT_EQ(panel->标题->get<eng::UiText>()->text, "") << "null texts read as empty";

  // For 10002 the number in the record is the display time in seconds and the title is not shown,
  // which gives "七秒/7". The two messages after it, a wrong record and no payload, add nothing.
  m->processSocketMsg(SocketMsg(5, 10002, Dto::服务器返回信息{7, std::nullopt, "七秒"}));
  m->processSocketMsg(SocketMsg(5, 10002, Dto::公告{"不是通知"}));
  m->processSocketMsg(SocketMsg(5, 10002));
  EXPECT_EQ(系统消息(), std::vector<std::string>{"七秒/7"});
}

TEST_F(路由测试, RegisteredRepliesGetTheirSubCodeOnly) {
  std::vector<int> seen;
  for (int code : {1004, 1005, 1006, 1009})
    客户端::游戏模块::注册回复(code, [&seen, code](const std::optional<Protocol::Payload>&) { seen.push_back(code); });
  for (int code : {1009, 1006, 1008, 1005, 1004, 1001}) m->processSocketMsg(SocketMsg(2, code));
  // The same SubCode under OpCode 5 does not reach the handler registered for 1004.
  m->processSocketMsg(SocketMsg(5, 1004));
  // The order is that of arrival, not of registration; 1008 and 1001 have no handler here and
  // leave no trace.
  EXPECT_EQ(seen, (std::vector<int>{1009, 1006, 1005, 1004}));
  // An empty function takes the place of the handler for 1006, and a later reply must pass without
  // calling anything.
  客户端::游戏模块::注册回复(1006, {});
  m->processSocketMsg(SocketMsg(2, 1006));
  EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
