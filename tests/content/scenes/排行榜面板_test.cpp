// The leaderboard and personal-record panels as the scenes build them: a page
// with null entries, the detail window, the personal list from the device
// file; and a whole run submitted to a real game server and read back.
#include "content/scenes/排行榜面板.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "engine/headless/headless_app.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/network/NetManager.h"
#include "proto/records/Dto.h"
#include "game/ui/online/个人战绩.h"
#include "game/ui/online/排行榜.h"
#include "game/ui/online/提交战绩.h"
#include "game/network/游戏模块.h"
#include "game/network/连接服务器初始化.h"
#include "game/player/个人战绩存档.h"
#include "game/player/加载机型.h"
#include "game/player/玩家状态.h"
#include "game/ui/界面构建.h"
#include "game/ui/选择机型皮肤.h"
#include "tests/game/core/运行重置守卫.h"
#include "tests/game/network/TestListener.h"

namespace fs = std::filesystem;
namespace Dto = Protocol::Dto;

namespace {

std::string 文字(eng::Object& 父, const char* 路径) {
  eng::Object* o = 父.find_child(路径);
  auto* t = o ? o->get<eng::UiText>() : nullptr;
  return t ? t->text : "<none>";
}
// An empty sprite is a valid result here, used for an unknown vehicle or platform, so an absent
// image needs its own answer.
std::string 图(eng::Object& 父, const char* 路径) {
  eng::Object* o = 父.find_child(路径);
  auto* i = o ? o->get<eng::UiImage>() : nullptr;
  return i ? i->sprite : "<none>";
}

// A null name or platform leaves that field as the record was constructed, which stands for a
// server entry without it.
std::shared_ptr<Dto::排行榜基础数据> 条目(int id, const char* name, int 分数, int 秒, int 载具, const char* 平台) {
  auto e = std::make_shared<Dto::排行榜基础数据>();
  e->id = id;
  if (name) e->name = name;
  e->分数 = 分数;
  e->游戏时间 = 秒;
  e->载具id = 载具;
  if (平台) e->平台 = 平台;
  e->游戏模式 = 4;
  return e;
}

struct 排行榜面板测试 : ::testing::Test {
  运行重置守卫 守卫;  // first: before the engine is made and after it is gone
  eng::HeadlessApp app;
  eng::Engine& e = app.engine();
  eng::Object* 画布 = nullptr;

  // The dictionary is created first because the panels look vehicles up in it. The frame at the
  // end lets the new objects start before a test uses them.
  排行榜面板测试() {
    e.create("字典").add<字典>();
    画布 = &界面::画布("Canvas");
    content::放置排行榜(*画布);
    content::放置个人战绩(*画布);
    content::注册排行榜回复();
    app.run_frames(1);
  }
  // A throwaway module is enough: the handlers registered in the constructor are reached through
  // whichever module receives the reply. The payload goes in already decoded, so the wire format
  // is not tested here.
  void 收到(int sub, std::optional<Protocol::Payload> v) {
    客户端::游戏模块 m;
    m.接收信息(sub, v);
  }
  eng::Object& 列表(const char* panel) { return *e.find(std::string("Canvas/") + panel + "/面板/列表"); }
  // Rows beyond a shorter page are hidden and stay in the list, so only active children count as
  // shown.
  std::vector<eng::Object*> 显示的行(const char* panel) {
    std::vector<eng::Object*> out;
    eng::Object& l = 列表(panel);
    for (size_t i = 0; i < l.child_count(); ++i)
      if (l.child(i)->active_self()) out.push_back(l.child(i));
    return out;
  }
};

TEST_F(排行榜面板测试, APageSkipsNullEntriesAndNumbersTheRestInServerOrder) {
  ASSERT_TRUE(排行榜::脚本);
  排行榜::脚本->显示排行榜();
  // Five entries, two of them null, must give three rows ranked 1 to 3 without gaps. 90061 seconds
  // are 86400 + 3600 + 60 + 1, shown as 1.01:01:01; the day part is left out when it is zero, as
  // for 3600.
  Protocol::RecordArray<Dto::排行榜基础数据> page = {
      条目(17, "甲", 900, 90061, 1, "安卓"), nullptr, 条目(9, nullptr, 800, 59, 999, "PC"), nullptr,
      条目(4, "<color=#FF0000>丙</color>", 700, 3600, 201, "?")};
  收到(1004, Protocol::Payload(page));
  EXPECT_FALSE(e.find("Canvas/排行榜/面板/加载中")->active_self());
  auto rows = 显示的行("排行榜");
  ASSERT_EQ(rows.size(), 3u);
  struct 期望 {
    const char* 名;
    const char* 排名;
    const char* 名称;
    const char* 积分;
    const char* 时间;
  };
  const 期望 表[] = {{"17", "1", "甲", "900", "1.01:01:01"},
                     {"9", "2", "", "800", "00:00:59"},
                     {"4", "3", "<color=#FF0000>丙</color>", "700", "01:00:00"}};
  for (size_t i = 0; i < 3; ++i) {
    // The row object is named after the entry's id, while the rank is counted over the shown rows;
    // the ids 17, 9 and 4 keep the two apart.
    EXPECT_EQ(rows[i]->name, 表[i].名);
    EXPECT_EQ(文字(*rows[i], "排名"), 表[i].排名);
    EXPECT_EQ(文字(*rows[i], "名称"), 表[i].名称);
    EXPECT_EQ(文字(*rows[i], "积分"), 表[i].积分);
    EXPECT_EQ(文字(*rows[i], "游戏时间"), 表[i].时间);
  }
  // A name from the server is shown as written, never as colour tags.
  EXPECT_FALSE(rows[2]->find_child("名称")->get<eng::UiText>()->rich_text);
  EXPECT_EQ(图(*rows[0], "载具"), 字典::机型.find(1)->图片地址);
  // Vehicle 999 is not in the dictionary, so the row stays but its picture is empty. The platform
  // "?" is treated the same way.
  EXPECT_EQ(图(*rows[1], "载具"), "");
  EXPECT_EQ(图(*rows[0], "操作"), "Texture/UI/操作/安卓");
  EXPECT_EQ(图(*rows[1], "操作"), "Texture/UI/操作/PC");
  EXPECT_EQ(图(*rows[2], "操作"), "");

  // A shorter page hides the rows beyond it; a reply that is no page only stops the loading.
  收到(1004, Protocol::Payload(Protocol::RecordArray<Dto::排行榜基础数据>{条目(5, "丁", 1, 1, 1, "PC")}));
  ASSERT_EQ(显示的行("排行榜").size(), 1u);
  排行榜::脚本->获取排行榜数据(0);
  收到(1004, Protocol::Payload(std::string("x")));
  EXPECT_FALSE(e.find("Canvas/排行榜/面板/加载中")->active_self());
  // The row from the page before is still shown, because a payload of the wrong type does not
  // touch the list.
  EXPECT_EQ(显示的行("排行榜").size(), 1u);
}

TEST_F(排行榜面板测试, APageThatNeverComesIsGivenUpAfterTenSecondsAndCanBeAskedAgain) {
  // A server that takes the connection and never answers.
  网络测试::TestListener server;
  eng::Object& 网络 = e.create("网络");
  // Inactive while the address is set, so that the manager starts with this port when it is
  // switched on.
  网络.set_active(false);
  auto* m = 网络.add<客户端::NetManager>();
  m->IP = "127.0.0.1";
  m->port = server.port();
  网络.set_active(true);
  // The manager waits 连接延迟 before it connects; the extra 0.04 seconds leave room for the frames
  // that follow. The connection must stand, since a request that cannot go out shows no loading
  // text to time out.
  app.run_seconds(客户端::NetManager::连接延迟 + 0.04);
  ASSERT_TRUE(server.Accept());

  排行榜::脚本->显示排行榜();
  eng::Object& 载入 = *e.find("Canvas/排行榜/面板/加载中");
  eng::Object& 重试 = *e.find("Canvas/排行榜/面板/重试");
  // 9.9 seconds and then 0.2 more put the checks on either side of the ten-second limit.
  app.run_seconds(9.9);
  EXPECT_TRUE(载入.active_self());
  EXPECT_EQ(载入.get<eng::UiText>()->text, 排行榜::k载入文字);
  EXPECT_FALSE(重试.active_self());
  app.run_seconds(0.2);
  EXPECT_EQ(载入.get<eng::UiText>()->text, 排行榜::k超时文字) << "no longer loading forever";
  EXPECT_TRUE(重试.active_self());
  重试.get<eng::UiButton>()->click();
  EXPECT_EQ(载入.get<eng::UiText>()->text, 排行榜::k载入文字);
  EXPECT_FALSE(重试.active_self());
  // A page that comes after all ends the wait.
  收到(1004, Protocol::Payload(Protocol::RecordArray<Dto::排行榜基础数据>{条目(5, "丁", 1, 1, 1, "PC")}));
  EXPECT_FALSE(载入.active_self());
  // Longer than the limit again, so a timer that the late page had failed to stop would bring the
  // retry button back.
  app.run_seconds(11);
  EXPECT_FALSE(重试.active_self());
}

TEST_F(排行榜面板测试, TheDetailWindowShowsAFullRecordAndSkipsNulls) {
  eng::Object& w = *e.find("Canvas/排行榜/面板/详细内容");
  Dto::排行榜玩家战绩 无数据;
  收到(1006, Protocol::Payload(无数据));
  EXPECT_FALSE(w.active_self()) << "a record without its entry is ignored";

  Dto::排行榜玩家战绩 r;
  r.数据 = std::make_shared<Dto::排行榜详细数据>();
  r.数据->name = "乙";
  r.数据->分数 = 321;
  r.数据->游戏时间 = 125;
  r.数据->平台 = "PC";
  // The null between the two items must not leave an empty row: 10002 follows 10001 directly as
  // the second child.
  r.被动道具 = Dto::Array<Dto::排行榜数据_被动道具>{
      {std::make_shared<Dto::排行榜数据_被动道具>(10001, 2), nullptr, std::make_shared<Dto::排行榜数据_被动道具>(10002, 5)}};
  // Takes whichever item comes first in the dictionary, so the test depends on no particular
  // weapon id, only on the table not being empty.
  const int 武器 = 字典::道具.begin()->first;
  r.武器列表 = std::vector<int32_t>{武器};
  收到(1006, Protocol::Payload(r));
  ASSERT_TRUE(w.active_self());
  EXPECT_EQ(文字(w, "名称"), "乙");
  EXPECT_EQ(文字(w, "分数"), "321");
  EXPECT_EQ(文字(w, "游戏时间"), "00:02:05");
  eng::Object& items = *w.find_child("被动道具列表");
  ASSERT_GE(items.child_count(), 2u);
  EXPECT_EQ(items.child(0)->name, "10001");
  EXPECT_EQ(文字(*items.child(0), "数量"), "2");
  EXPECT_EQ(items.child(1)->name, "10002");
  EXPECT_EQ(文字(*items.child(1), "数量"), "5");
  eng::Object& main = *w.find_child("主武器列表");
  EXPECT_TRUE(main.child(0)->active_self());
  EXPECT_EQ(文字(*main.child(0), "Text"), 字典::道具.find(武器)->Name);
  // The wingman list was null: nothing shown.
  eng::Object& wing = *w.find_child("僚机武器列表");
  for (size_t i = 0; i < wing.child_count(); ++i) EXPECT_FALSE(wing.child(i)->active_self());
}

TEST_F(排行榜面板测试, AModeButtonTakesItsModeAndTheVehicleListStartsWithAll) {
  排行榜& p = *排行榜::脚本;
  p.显示排行榜();
  ASSERT_TRUE(p.载具选择);
  EXPECT_EQ(p.载具选择->options.front().text, "全部载具");
  // One more than the vehicles, because option 0 stands for all of them. Option 1 is therefore the
  // first vehicle of the dictionary.
  EXPECT_EQ(p.载具选择->options.size(), 字典::机型.size() + 1);
  EXPECT_EQ(*p.载具选择_值对ID.find(1), 字典::机型.begin()->first);
  EXPECT_EQ(p.当前模式, 游戏模式::无尽梦魇);
  eng::UiButton* 防御 = e.find("Canvas/排行榜/面板/防御模式")->get<eng::UiButton>();
  防御->click();
  EXPECT_EQ(p.当前模式, 游戏模式::防御模式);
  // The chosen mode is marked by its disabled button; choosing another has to enable the previous
  // one again.
  EXPECT_FALSE(防御->interactable);
  EXPECT_TRUE(e.find("Canvas/排行榜/面板/无尽梦魇")->get<eng::UiButton>()->interactable);
  // No manager: the request cannot go out, so no loading indicator is left spinning.
  EXPECT_FALSE(e.find("Canvas/排行榜/面板/加载中")->active_self());
}

TEST_F(排行榜面板测试, ThePersonalPanelListsTheStoredRunsAndTheirDetails) {
  fs::path f = app.platform().data_dir() / "Save" / "个人战绩.json";
  fs::create_directories(f.parent_path());
  // The second run has neither a vehicle nor items and must still be listed. The times have
  // unpadded seconds and are shown as stored, so 00:01:2 stays as it is.
  std::ofstream(f) << R"([{"分数":120,"游戏时间":"00:03:7","载具":1,"平台":"PC","被动道具":[{"ID":10003,"count":4}]},)"
                   << R"({"分数":80,"游戏时间":"00:01:2","平台":"安卓"}])";
  // The fixture made its panel before this file existed. The reset, after the write, lets the
  // panel placed next load the stored runs.
  个人战绩::重置();
  eng::Object& 面板画布 = 界面::画布("另一画布");
  content::放置个人战绩(面板画布);
  app.run_frames(1);
  ASSERT_EQ(个人战绩::战绩.size(), 2u);
  // The first panel is the live one; both show the one list.
  content::打开个人战绩();
  auto rows = 显示的行("个人战绩");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->name, "0");
  EXPECT_EQ(文字(*rows[0], "名称"), "匿名");
  EXPECT_EQ(文字(*rows[0], "排名"), "");
  EXPECT_EQ(文字(*rows[0], "积分"), "120");
  EXPECT_EQ(文字(*rows[1], "游戏时间"), "00:01:2");
  EXPECT_EQ(图(*rows[1], "操作"), "Texture/UI/操作/安卓");
  rows[0]->get<eng::UiButton>()->click();
  eng::Object& w = *e.find("Canvas/个人战绩/面板/详细内容");
  ASSERT_TRUE(w.active_self());
  // The detail window leaves the name empty, although the row for the same run says 匿名.
  EXPECT_EQ(文字(w, "名称"), "");
  EXPECT_EQ(文字(w, "分数"), "120");
  EXPECT_EQ(w.find_child("被动道具列表")->child(0)->name, "10003");
}

// ---- a real server ----

/// The built server executable: $STEELSWARM_SERVER_BIN, the path the build gave, else the
/// "app" folder of the build tree the test binary sits in.
std::string 服务器程序() {
  // A path from the environment is taken without a check that it exists, so a wrong one shows up
  // as a server that gives no port. An empty variable counts as unset.
  if (const char* env = std::getenv("STEELSWARM_SERVER_BIN"); env && *env) return env;
#ifdef STEELSWARM_SERVER_BIN
  if (fs::exists(STEELSWARM_SERVER_BIN)) return STEELSWARM_SERVER_BIN;
#endif
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // Climbs from the test binary's folder towards the root and takes the first match. For a binary
  // in /b/tests/x it tries /b/tests/x/app, /b/tests/app and then /b/app. An empty result makes the
  // test skip.
  for (fs::path dir = self.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
    fs::path p = dir / "app" / "steelswarm-server";
    if (fs::exists(p, ec)) return p.string();
  }
  return {};
}

/// steelswarm-server on 127.0.0.1 with a port of its own choosing (read from its log) and
/// a database in the test's folder; stopped with the object.
class 服务器进程 {
 public:
  服务器进程(const std::string& 程序, const fs::path& 数据库) {
    int fds[2];
    // Both ends close on exec, and only the copy that dup2 puts on the child's stderr stays open
    // in the server. With the parent's write end closed too, the reader sees end of file when the
    // server exits.
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[1], 2);
      const std::string db = 数据库.string();
      ::execl(程序.c_str(), 程序.c_str(), "--host", "127.0.0.1", "--port", "0", "--db", db.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(fds[1]);
    fd_ = fds[0];
    // The first digit may not be 0, so the requested port 0 is never taken for the one the system
    // assigned.
    const std::regex 端口("127\\.0\\.0\\.1:([1-9][0-9]*)");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (port_ == 0 && std::chrono::steady_clock::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      // Waits in slices of 100 ms so that the ten-second deadline is checked even when the server
      // logs nothing.
      if (::poll(&p, 1, 100) <= 0) continue;
      char buf[512];
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      // End of file means that the server has gone. port_ stays 0, which the test checks before it
      // uses the port.
      if (n <= 0) break;
      log_.append(buf, static_cast<size_t>(n));
      std::smatch m;
      if (std::regex_search(log_, m, 端口)) port_ = std::stoi(m[1]);
    }
  }
  ~服务器进程() {
    // Neither a failed pipe nor a failed fork leaves a positive pid. The check matters because
    // kill() with -1 would signal every process the user may signal.
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      // Gives the server up to 100 × 20 ms = 2 seconds to end by itself. waitpid returns 0 only
      // while the child still runs.
      for (int i = 0; i < 100 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      // After the loop has reaped the child this call returns -1, so the kill is reached only by a
      // server that is still running; the last wait leaves no zombie.
      if (::waitpid(pid_, &status, WNOHANG) == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
      }
    }
    if (fd_ >= 0) ::close(fd_);
  }
  int port() const { return port_; }
  /// Everything the server logged so far.
  const std::string& log() {
    char buf[4096];
    // A poll timeout of 0 takes only what is already in the pipe, so a quiet server does not block
    // the test. At end of file poll reports the pipe as ready and read gives 0, which ends the
    // loop.
    for (pollfd p{fd_, POLLIN, 0}; fd_ >= 0 && ::poll(&p, 1, 0) > 0;) {
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n <= 0) break;
      log_.append(buf, static_cast<size_t>(n));
    }
    return log_;
  }

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  int port_ = 0;
  std::string log_;
};

struct 真实服务器 : ::testing::Test {
  运行重置守卫 守卫;
  eng::HeadlessApp app;
  eng::Engine& e = app.engine();
  ~真实服务器() override { content::apply_run_settings({}); }
  /// Runs frames until the condition holds, at most `秒` of real time.
  bool 等到(const std::function<bool()>& done, double 秒 = 10) {
    // The deadline is in real time because the server runs outside the engine's clock; the short
    // sleep between frames gives it time to answer. The condition is tested before the deadline,
    // so success in the last frame still counts.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(秒);
    while (!done()) {
      if (std::chrono::steady_clock::now() >= end) return false;
      app.run_frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
};

TEST_F(真实服务器, ARunsRecordIsSubmittedAndReadBackOnThePage) {
  const std::string 程序 = 服务器程序();
  if (程序.empty()) GTEST_SKIP() << "steelswarm-server is not built";
  服务器进程 server(程序, app.platform().data_dir() / "server.db");
  ASSERT_GT(server.port(), 0) << server.log();

  content::RunSettings rs;
  rs.server_host = "127.0.0.1";
  rs.server_port = server.port();
  content::apply_run_settings(rs);
  content::register_all();
  content::注册排行榜回复();

  // Boot: connected, the server's version reply opens the main menu.
  ASSERT_TRUE(e.load_scene(0));
  // The menu also opens when no server answers, so its name alone is not enough; the connection
  // flag has to be set as well.
  ASSERT_TRUE(等到([&] { return e.scene_name() == "主菜单" && 游戏设置::连接状态; })) << server.log();

  // An endless run, ended by a hit nothing survives.
  e.find("Canvas/模式选择/模式2")->get<eng::UiButton>()->click();
  选择机型皮肤::脚本->打开UI(加载机型::加载机型ID);
  选择机型皮肤::脚本->开始游戏();
  app.run_seconds(2);
  ASSERT_EQ(e.scene_name(), "无尽模式");
  // The run's figures are fixed just before the death, after two seconds of play could have
  // changed them. The same 442 is then expected in the submit window, the death panel, the page
  // and the detail window.
  玩家状态::困难等级 = 4;
  玩家状态::城市威胁度 = 37.5f;
  玩家状态::材料 = 52000;
  玩家状态::脚本->玩家死亡();
  app.run_frames(2);
  ASSERT_TRUE(提交战绩::脚本);
  提交战绩& s = *提交战绩::脚本;
  EXPECT_EQ(s.分数text->text, "当前分数:442");
  eng::Object* 结果 = e.find("Canvas/死亡菜单/结果");
  ASSERT_NE(结果, nullptr);
  EXPECT_NE(结果->get<eng::UiText>()->text.find("分数: 442"), std::string::npos);
  ASSERT_EQ(个人战绩::战绩.size(), 1u) << "the personal record is kept too";

  s.输入名称->set_text("测试车手");
  e.find("Canvas/死亡菜单/刷新记录窗口/提交")->get<eng::UiButton>()->click();
  EXPECT_EQ(s.按钮文字(), "提交中");
  // A refusal or a timeout changes the label too, so leaving 提交中 only ends the wait; the next
  // check tells whether the record was accepted.
  ASSERT_TRUE(等到([&] { return s.按钮文字() != "提交中"; })) << server.log();
  EXPECT_EQ(s.按钮文字(), "新成绩") << server.log();

  // The page of the endless mode lists it.
  content::放置排行榜(*e.find("Canvas"));
  app.run_frames(1);
  ASSERT_TRUE(排行榜::脚本);
  content::打开排行榜();
  // The panel opens on another mode, 无尽梦魇, where this run would not be listed.
  e.find("Canvas/排行榜/面板/无尽模式")->get<eng::UiButton>()->click();
  eng::Object& 行列表 = *e.find("Canvas/排行榜/面板/列表");
  // The first row already exists but is hidden, so the wait is for it to become active and not for
  // it to appear. Its rank is 1 because the test's database holds no other run.
  ASSERT_TRUE(等到([&] { return 行列表.child(0)->active_self(); })) << server.log();
  eng::Object& 行 = *行列表.child(0);
  EXPECT_EQ(文字(行, "排名"), "1");
  EXPECT_EQ(文字(行, "名称"), "测试车手");
  EXPECT_EQ(文字(行, "积分"), "442");

  // Its full record comes back on a click.
  行.get<eng::UiButton>()->click();
  eng::Object& w = *e.find("Canvas/排行榜/面板/详细内容");
  // The window opens only when the full record arrives, so its being active means that the reply
  // has come.
  ASSERT_TRUE(等到([&] { return w.active_self(); })) << server.log();
  EXPECT_EQ(文字(w, "名称"), "测试车手");
  EXPECT_EQ(文字(w, "分数"), "442");
}

}  // namespace
