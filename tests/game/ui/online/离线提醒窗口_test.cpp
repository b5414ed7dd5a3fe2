// The off-line reminder window: what it shows for each connection state, and
// the retry button's panel.
#include "game/ui/online/离线提醒窗口.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "engine/core/ui_widgets.h"
#include "engine/headless/headless_app.h"
#include "game/core/游戏设置.h"
#include "game/network/NetManager.h"
#include "tests/game/core/运行重置守卫.h"

namespace {

using 客户端::离线提醒窗口;

// Checks the off-line reminder window by building it by hand and reading back its position, texts
// and buttons. A test writes the connection state into the static 游戏设置, builds the window and runs
// a frame, in which the window picks that state up. The retry tests then press the reconnect
// button directly and read the reconnect panel. One of them has no network manager, the other has
// one that points at a closed local port. Window and settings are shared through the fixture, so a
// loop that builds several windows destroys the old one first.
struct 离线窗口测试 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  eng::Engine& e = app.engine();
  eng::Object* root = nullptr;
  离线提醒窗口* w = nullptr;

  eng::Object& 文字(const char* name) {
    eng::Object& o = e.create(name, root);
    o.add<eng::UiText>();
    return o;
  }
  eng::Object& 按钮(const char* name) {
    eng::Object& o = e.create(name, root);
    o.add<eng::UiButton>();
    return o;
  }
  void 建窗口() {
    root = &e.create("窗口");
    // An offset start, so that a shown window found at x = 0 proves it was moved to its parent's
    // origin.
    root->set_local_position({300, 200, 0});
    w = root->add<离线提醒窗口>();
    w->排行榜 = 按钮("排行榜").ref();
    w->公告 = 文字("公告").ref();
    w->重连窗口 = e.create("重连窗口", root).ref();
    // Starts hidden, so an active panel later can only come from the retry.
    w->重连窗口->set_active(false);
    w->连接状态 = 文字("连接状态").ref();
    w->状态 = 按钮("状态").ref();
    w->更新窗口 = e.create("更新窗口", root).ref();
    w->当前版本 = 文字("当前版本").ref();
    w->最新版本 = 文字("最新版本").ref();
    w->错误代码 = 文字("错误代码").ref();
  }
  static std::string 字(const eng::Ref<eng::Object>& o) { return o->get<eng::UiText>()->text; }
  static bool 可点(const eng::Ref<eng::Object>& o) { return o->get<eng::UiButton>()->interactable; }
  bool 藏起() const { return root->local_position().x == 离线提醒窗口::kHidden.x; }
};

// The first three values after the name are written into 游戏设置; the rest is what the window must
// show for them.
struct 状态例 {
  const char* 名称;
  bool 黑名单, 已连接;
  const char* 最新版本;
  bool 藏起, 排行榜可点, 更新窗口;
  const char* 错误;
};

TEST_F(离线窗口测试, ShowsTheConnectionStateAtStart) {
  // The blacklist outranks the connection: the first row is connected and still shows 错误:029
  // instead of hiding. An empty version brings up no update panel while connected, but when
  // blacklisted or off line the panel shows regardless of the version.
  const 状态例 cases[] = {
      {"blacklisted", true, true, "", false, false, true, "错误:029"},
      {"offline", false, false, "", false, false, true, "错误:001"},
      {"connected, same version", false, true, "0.4.0.4", true, true, false, ""},
      {"connected, no version reply yet", false, true, "", true, true, false, ""},
      {"connected, newer version", false, true, "0.5.0.0", true, true, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.名称);
    建窗口();
    游戏设置::黑名单 = c.黑名单;
    游戏设置::连接状态 = c.已连接;
    游戏设置::最新版本 = c.最新版本;
    游戏设置::公告 = "公告内容";
    // The settings are written after the component was added, so it is this frame that has to read
    // them.
    app.run_frames(1);
    EXPECT_EQ(藏起(), c.藏起);
    EXPECT_EQ(可点(w->排行榜), c.排行榜可点);
    EXPECT_EQ(w->更新窗口->active_self(), c.更新窗口);
    EXPECT_EQ(字(w->错误代码), c.错误);
    if (c.藏起) { EXPECT_EQ(字(w->公告), "公告内容"); }
    if (c.藏起 && c.更新窗口) {
      EXPECT_EQ(字(w->当前版本), "v0.4.0.4");
      EXPECT_EQ(字(w->最新版本), "v0.5.0.0");
    }
    if (!c.藏起) { EXPECT_EQ(root->local_position().x, 0) << "placed at its parent's origin"; }
    // The frame after the destroy lets it take effect before the next case builds another window.
    e.destroy(root);
    app.run_frames(1);
  }
}

TEST_F(离线窗口测试, OffLineByChoiceIsCalmAndTheOnlineButtonsWaitForAConnection) {
  eng::Object& 网络 = e.create("网络");
  // Inactive while the component is added, so 离线 is already true when the manager is created.
  网络.set_active(false);
  auto* m = 网络.add<客户端::NetManager>();
  m->离线 = true;
  网络.set_active(true);
  for (bool 已连接 : {false, true}) {
    SCOPED_TRACE(已连接);
    建窗口();
    w->说明 = 文字("说明").ref();
    w->赞助 = 按钮("赞助").ref();
    w->反馈 = 按钮("反馈").ref();
    游戏设置::连接状态 = 已连接;
    app.run_frames(1);
    EXPECT_EQ(可点(w->赞助), 已连接);
    EXPECT_EQ(可点(w->反馈), 已连接);
    EXPECT_EQ(可点(w->排行榜), 已连接);
    // The same unconnected state gives 错误:001 in the first test; with 离线 set on the manager it
    // gives an explanation and an empty code.
    if (!已连接) {
      EXPECT_EQ(字(w->错误代码), "") << "no error code for a choice";
      EXPECT_EQ(字(w->说明), 离线提醒窗口::k离线模式说明);
    }
    e.destroy(root);
    app.run_frames(1);
  }
}

TEST_F(离线窗口测试, TheRetryButtonShowsTheReconnectPanel) {
  建窗口();
  app.run_frames(1);
  w->按钮_重新连接();
  EXPECT_TRUE(w->重连窗口->active_self());
  // Without a network manager the retry cannot even start: the panel can be closed.
  EXPECT_EQ(字(w->连接状态), "连接失败,点击关闭");
  EXPECT_TRUE(可点(w->状态));

  // Set after the window started and with no frame in between, so the press itself must notice the
  // blacklist and write the code.
  游戏设置::黑名单 = true;
  w->按钮_重新连接();
  EXPECT_EQ(字(w->连接状态), "连接失败,点击关闭");
  EXPECT_EQ(字(w->错误代码), "错误:029");
  EXPECT_TRUE(可点(w->状态)) << "clickable to close";
}

TEST_F(离线窗口测试, ARefusedRetryLetsThePlayerCloseThePanel) {
  // A port nobody listens on: bound, read back, closed again.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  // The port stays zero from the initialiser, which makes bind pick a free one; getsockname then
  // reads back which.
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  socklen_t n = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  const int 端口 = ntohs(a.sin_port);
  ::close(fd);

  // Built switched off, as the boot scene builds it: the manager takes its
  // address when it is created, so one set afterwards would not be used and
  // the retry would go to the default server's port, where a server may be
  // running.
  eng::Object& 网络 = e.create("网络");
  网络.set_active(false);
  auto* m = 网络.add<客户端::NetManager>();
  m->IP = "127.0.0.1";
  m->port = 端口;
  m->离线 = true;  // only the retry connects
  网络.set_active(true);
  建窗口();
  app.run_frames(1);
  w->按钮_重新连接();
  EXPECT_EQ(字(w->连接状态), "正在重新连接");
  EXPECT_FALSE(可点(w->状态));
  // Stops as soon as the failure makes the button clickable. The 500-frame limit turns a retry
  // that never ends into a failed check below instead of a hang.
  for (int i = 0; i < 500 && !可点(w->状态); ++i) app.run_frames(1);
  EXPECT_EQ(字(w->连接状态), "连接失败,点击关闭");
  EXPECT_TRUE(可点(w->状态)) << "the panel no longer traps the player";
  EXPECT_TRUE(w->重连窗口->active_self());
  // Fatal on null, because the next line goes through the pointer.
  ASSERT_NE(m->client(), nullptr);
  EXPECT_EQ(m->client()->port(), 端口) << "the retry went to the port nobody listens on";
}

}  // namespace
