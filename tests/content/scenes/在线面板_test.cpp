// The main menu's online corner: booting with the server down, the off-line
// reminder as the corner places it, and the sponsor and feedback panels
// reached through their buttons.
#include "content/scenes/在线面板.h"

#include <gtest/gtest.h>

#include "content/sounds/音效.h"

#include <memory>
#include <string>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "engine/headless/headless_app.h"
#include "game/core/游戏设置.h"
#include "game/network/NetManager.h"
#include "proto/records/Dto.h"
#include "game/network/本机IP.h"
#include "game/network/游戏模块.h"
#include "game/ui/online/离线提醒窗口.h"
#include "game/ui/online/获取赞助列表.h"
#include "game/ui/online/赞助内容展示.h"
#include "game/network/连接服务器初始化.h"
#include "game/ui/界面构建.h"
#include "game/ui/系统消息面板.h"
#include "tests/game/network/TestListener.h"
#include "tests/game/core/运行重置守卫.h"

namespace {

namespace Dto = Protocol::Dto;

// Places the menu's online corner on a bare canvas, or boots the whole content against a closed
// port, and reads the outcome through object paths and static state. Tests of the corner set 游戏设置
// first and then call 放置(), which builds it and runs one frame. The sponsor reply is handed
// directly to a 游戏模块, so that path needs no socket. 找, 字 and 钮 look a path up anew on each call,
// which keeps them valid after rows are rebuilt.
struct 在线角落 : ::testing::Test {
  运行重置守卫 守卫;  // first: before the engine is made and after it is gone
  eng::HeadlessApp app;
  eng::Engine& e = app.engine();

  在线角落() {
    content::注册音效();  // the sponsor view plays its sounds as one-off players
  }
  ~在线角落() override { content::apply_run_settings({}); }

  eng::Object& 放置() {
    eng::Object& 画布 = 界面::画布("Canvas");
    eng::Object& 角落 = content::放置在线面板(画布);
    app.run_frames(1);
    return 角落;
  }
  // Returns a reference, so the path has to exist; the expectation logs the path before it is
  // used.
  eng::Object& 找(const std::string& path) {
    eng::Object* o = e.find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  std::string 字(const std::string& path) { return 找(path).get<eng::UiText>()->text; }
  eng::UiButton& 钮(const std::string& path) { return *找(path).get<eng::UiButton>(); }
};

TEST_F(在线角落, BootingWithTheServerDownReachesTheMenuWithinFiveSeconds) {
  网络测试::TestListener closed(false);  // a port nobody answers on
  content::RunSettings rs;
  rs.server_port = closed.port();  // the default host
  content::apply_run_settings(rs);
  content::register_all();
  ASSERT_TRUE(e.load_scene(0));
  bool 已失败 = false;
  // Ends at the menu or after 8 unscaled seconds. The message is sampled on each frame, because a
  // look after the loop could not tell whether the attempt failed during the boot. The panel's
  // pointer may still be null in the early frames.
  while (e.scene_index() != 1 && e.time().unscaled_now() < 8) {
    app.run_frames(1);
    if (系统消息面板* p = 系统消息面板::脚本.get(); p && p->当前消息() == "连接服务器失败") 已失败 = true;
  }
  ASSERT_EQ(e.scene_name(), "主菜单");
  EXPECT_TRUE(已失败) << "the first attempt ended while the boot screen waited";
  // The lower bound shows that the boot really waited for the connection; the upper one allows 0.2
  // seconds beyond the five.
  EXPECT_GT(e.time().unscaled_now(), 1.0);
  EXPECT_LE(e.time().unscaled_now(), 5.2);
  EXPECT_FALSE(游戏设置::连接状态);
  ASSERT_NE(系统消息面板::脚本.get(), nullptr);
  EXPECT_EQ(系统消息面板::脚本->当前消息(), "连接服务器失败") << "still shown over the menu";
}

TEST_F(在线角落, TheReminderShowsTheConnectionState) {
  struct 例 {
    const char* 名称;
    bool 已连接;
    const char* 最新版本;
    bool 窗口在位, 排行榜可点, 更新窗口;
    const char* 错误;
  };
  const 例 cases[] = {
      {"off-line", false, "", true, false, false, "错误:001"},
      {"connected", true, "0.4.0.4", false, true, false, ""},
      {"connected, newer version", true, "0.5.0.0", false, true, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.名称);
    游戏设置::连接状态 = c.已连接;
    游戏设置::最新版本 = c.最新版本;
    放置();
    const std::string w = "Canvas/在线/离线提醒/离线提醒窗口";
    // The reminder is shown by its position: at the origin it is in place, anywhere else it is
    // away.
    EXPECT_EQ(找(w).local_position() == eng::Vec3{}, c.窗口在位);
    EXPECT_EQ(钮("Canvas/在线/排行榜").interactable, c.排行榜可点);
    EXPECT_EQ(找("Canvas/在线/更新窗口").active_self(), c.更新窗口);
    EXPECT_EQ(字(w + "/错误代码"), c.错误);
    if (c.更新窗口) {
      EXPECT_EQ(字("Canvas/在线/更新窗口/当前版本"), "v0.4.0.4");
      EXPECT_EQ(字("Canvas/在线/更新窗口/最新版本"), "v0.5.0.0");
    }
    EXPECT_EQ(字("Canvas/在线/本机IP文字"), 客户端::本机IP::地址());
    // Placing the corner also makes the separate root 在线面板. Both trees go before the next case, or
    // its lookups by the same paths could find the old objects.
    eng::destroy(e.find("Canvas"));
    eng::destroy(e.find("在线面板"));
    app.run_frames(1);
  }
}

TEST_F(在线角落, TheAnnouncementIsCleanedAndCappedOnTheBoard) {
  游戏设置::连接状态 = true;
  std::string 长(700, 'a');
  // The control character and the carriage return are dropped, the newline stays and the invalid
  // byte becomes U+FFFD. That is 4 + 1 + 1 = 6 characters, so 594 of the 700 letters fit under the
  // cap of 600, which counts characters and not bytes.
  游戏设置::公告 = "停服\x01维护\r\n\xFF" + 长;
  放置();
  const std::string 板 = 字("Canvas/在线/公告栏/公告");
  const std::string 开头 = "停服维护\n\xEF\xBF\xBD";
  EXPECT_EQ(板.substr(0, 开头.size()), 开头);
  EXPECT_EQ(eng::ui::utf8_length(板), 600u);
  EXPECT_FALSE(找("Canvas/在线/公告栏/公告").get<eng::UiText>()->rich_text) << "server text shows as written";
}

TEST_F(在线角落, TheRetryShowsItsPanelAndOnlyABlacklistedGameMayCloseIt) {
  网络测试::TestListener closed(false);  // the retry goes nowhere
  // Switched off while it is set up, as the boot scene does: the manager takes its address when created.
  eng::Object& 网络物体 = e.create("网络");
  网络物体.set_active(false);
  auto* 网络 = 网络物体.add<客户端::NetManager>();
  网络->port = closed.port();
  网络->离线 = true;
  网络物体.set_active(true);
  放置();
  const std::string w = "Canvas/在线/离线提醒/离线提醒窗口";
  钮(w + "/重新连接").click();
  EXPECT_TRUE(找(w + "/重连窗口").active_self());
  EXPECT_EQ(字(w + "/重连窗口/连接状态"), "正在重新连接");
  钮(w + "/重连窗口/状态").click();
  EXPECT_TRUE(找(w + "/重连窗口").active_self()) << "not while it is connecting";

  // With the blacklist flag set, the same retry button reports failure at once with its own code.
  // Only then does the status button close the window that it left open above.
  游戏设置::黑名单 = true;
  钮(w + "/重新连接").click();
  EXPECT_EQ(字(w + "/重连窗口/连接状态"), "连接失败,点击关闭");
  EXPECT_EQ(字(w + "/错误代码"), "错误:029");
  钮(w + "/重连窗口/状态").click();
  EXPECT_FALSE(找(w + "/重连窗口").active_self());
}

TEST_F(在线角落, SponsorsFromTheServerReachTheirRowsAndContent) {
  游戏设置::连接状态 = true;  // the online buttons wait for a connection
  放置();
  钮("Canvas/在线/赞助").click();
  eng::Object& 面板 = 找("在线面板/面板/赞助列表");
  EXPECT_EQ(面板.local_position(), (eng::Vec3{0, 0, 0}));

  Protocol::RecordArray<Dto::赞助详细数据> list;
  // Three records from two names. The list merges them by name: 甲 gets 5 + 4 = 9 and stands before
  // 乙 with 8.
  for (auto [id, 名称, 数值, 留言] : {std::tuple{1, "甲", 5, "加油"}, {2, "乙", 8, "好玩"}, {3, "甲", 4, "再来"}}) {
    auto d = std::make_shared<Dto::赞助详细数据>();
    d->id = id;
    d->名称 = 名称;
    d->数值 = 数值;
    d->留言 = 留言;
    list.push_back(d);
  }
  客户端::游戏模块 模块;
  模块.接收信息(获取赞助列表::子码, Protocol::Payload{list});
  app.run_frames(1);
  const std::string rows = "在线面板/面板/赞助列表/窗口/列表";
  eng::Object& 列表 = 找(rows);
  ASSERT_EQ(列表.children().size(), 2u);
  EXPECT_EQ(列表.children()[0]->find_child("名称")->get<eng::UiText>()->text, "甲");
  EXPECT_EQ(列表.children()[0]->find_child("金额")->get<eng::UiText>()->text, "9");
  EXPECT_EQ(列表.children()[1]->find_child("名称")->get<eng::UiText>()->text, "乙");

  // The cloned row opens the content view too.
  列表.children()[1]->get<eng::UiButton>()->click();
  const std::string v = "在线面板/面板/赞助内容展示";
  EXPECT_EQ(找(v).local_position(), (eng::Vec3{0, 0, 0}));
  EXPECT_EQ(字(v + "/窗口/留言列表/0/Text"), "好玩");
  列表.children()[0]->get<eng::UiButton>()->click();
  // Clicking another row refills the open view: the first line held 乙's message and now holds 甲's,
  // whose two follow in the order they came.
  EXPECT_EQ(字(v + "/窗口/留言列表/0/Text"), "加油");
  EXPECT_EQ(字(v + "/窗口/留言列表/1/Text"), "再来");
  eng::Object& 音乐 = 找(v + "/窗口/音乐列表");
  ASSERT_EQ(音乐.children().size(), 3u);
  EXPECT_EQ(字(v + "/窗口/音乐列表/2/Text"), "战斗");
  EXPECT_EQ(找(v + "/窗口/图片列表").children().size(), 3u);

  auto* view = 赞助内容展示::脚本.get();
  ASSERT_NE(view, nullptr);
  钮(v + "/窗口/音乐列表/0").click();
  // Held as a Ref so that it turns empty when the player object is destroyed; the frame after the
  // next click lets that happen.
  eng::Ref<eng::Object> first = view->正在播放;
  ASSERT_TRUE(first);
  钮(v + "/窗口/音乐列表/1").click();
  app.run_frames(1);
  EXPECT_FALSE(first) << "one sound at a time";
  eng::Ref<eng::Object> second = view->正在播放;
  ASSERT_TRUE(second);
  钮(v + "/窗口/关闭").click();
  // Closing the view has to end the sound as well as move the view away, or it would play on over
  // the menu.
  app.run_frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(找(v).local_position(), 赞助内容展示::k关闭位置);
}

TEST_F(在线角落, TheFeedbackButtonOpensTheForm) {
  游戏设置::连接状态 = true;
  放置();
  钮("Canvas/在线/反馈").click();
  EXPECT_EQ(找("在线面板/面板/反馈").local_position(), (eng::Vec3{0, 0, 0}));
  钮("在线面板/面板/反馈/窗口/关闭").click();
  EXPECT_NE(找("在线面板/面板/反馈").local_position(), (eng::Vec3{0, 0, 0}));
}

}  // namespace
