// The record window of the death panel: the score when the run ends, the
// submit button from "提交"/"重连" through the reconnect and the sending to
// the server's verdict, and a send that fails.
#include "game/ui/online/提交战绩.h"

#include <gtest/gtest.h>

#include "tests/game/core/游戏测试夹具.h"
#include "tests/game/network/TestListener.h"
#include "engine/core/message.h"
#include "game/core/消息.h"
#include "game/network/NetManager.h"
#include "proto/records/Dto.h"
#include "game/ui/online/个人战绩.h"
#include "game/player/加载机型.h"
#include "game/ui/界面构建.h"

namespace {

using 客户端::NetManager;
using 客户端::SocketMsg;
using 网络测试::TestListener;
using 网络测试::等到;
namespace Dto = Protocol::Dto;

/// Stands where the achievement system listens for a ranked run.
struct 上榜记录 : eng::Comp<上榜记录> {
  int* 次数 = nullptr;
  static void messages(eng::MessageTable& t) { t.on<&上榜记录::上榜>(消息::战绩上榜); }
  void 上榜() {
    if (次数) ++*次数;
  }
};

struct 提交战绩测试 : 游戏测试 {
  提交战绩* 提交 = nullptr;
  eng::Object* 窗口 = nullptr;
  int 冠军次数 = 0;

  提交战绩测试() {
    eng::Object& 画布 = 界面::画布("Canvas");
    eng::Object& 面板 = 界面::矩形(画布, "死亡菜单", 界面::中心, {0, 0}, {900, 600});
    面板.set_active(false);
    提交 = 面板.add<提交战绩>();
    窗口 = &界面::矩形(面板, "刷新记录窗口", 界面::中心, {0, 0}, {400, 300});
    提交->刷新记录窗口 = 窗口->ref();
    提交->分数text = eng::Ref<eng::UiText>(&界面::文字(*窗口, "分数", "", 界面::上, {0, 0}, {400, 50}, 30));
    eng::Object& 框 = 界面::矩形(*窗口, "输入名称", 界面::中心, {0, 0}, {300, 60});
    提交->输入名称 = eng::Ref<eng::UiInputField>(框.add<eng::UiInputField>());
    提交->提交按钮 = eng::Ref<eng::UiButton>(&界面::按钮(*窗口, "提交", "", 界面::下, {0, 40}, {300, 80}, nullptr));
    窗口->set_active(false);
    面板.set_active(true);
    提交战绩::注册回复();
    // The systems object hears of a ranked run.
    eng::Object& 系统 = e.create("系统");
    系统.add<游戏设置>();
    系统.add<上榜记录>()->次数 = &冠军次数;
  }

  /// A manager that never connects on its own.
  NetManager& 管理器(int port) {
    eng::Object& o = e.create("网络");
    o.set_active(false);
    auto* m = o.add<NetManager>();
    m->port = port;
    m->离线 = true;
    o.set_active(true);
    return *m;
  }
  void 回复(const std::optional<Protocol::Payload>& v) { NetManager::Instance->游戏模块().接收信息(1005, v); }
  std::pair<std::string, bool> 按钮() const { return {提交->按钮文字(), 提交->按钮可用()}; }
  static std::pair<std::string, bool> 状态(const char* t, bool on) { return {t, on}; }

  /// Press on "重连" with a listening server: connected, and "提交" again at the next refresh.
  void 重连到(TestListener& server) {
    提交->提交成绩();
    EXPECT_EQ(按钮(), 状态("连接中", false));
    ASSERT_TRUE(server.Accept());
    app.run_frames(提交战绩::刷新间隔帧);
    EXPECT_EQ(按钮(), 状态("提交", true));
    EXPECT_FALSE(提交->激活重连验证);
  }
};

TEST_F(提交战绩测试, TheEndOfTheRunShowsTheScoreTheNameAndTheButton) {
  游戏设置::玩家名称 = "钢铁";
  玩家状态::困难等级 = 7;
  玩家状态::城市威胁度 = 42.9f;
  玩家状态::材料 = 25000;
  游戏设置::连接状态 = true;
  提交->计算成绩();
  EXPECT_TRUE(窗口->active_self());
  EXPECT_EQ(提交->分数text->text, "当前分数:744");
  EXPECT_EQ(提交->输入名称->text(), "钢铁");
  EXPECT_EQ(按钮(), 状态("提交", true));

  游戏设置::连接状态 = false;
  提交->计算成绩();
  EXPECT_EQ(按钮(), 状态("重连", true));
}

TEST_F(提交战绩测试, TheCustomModeShowsNoRecordWindow) {
  游戏设置::游戏模式 = 游戏模式::自定义模式;
  窗口->set_active(true);
  提交->计算成绩();
  EXPECT_FALSE(窗口->active_self());
}

TEST_F(提交战绩测试, OffLineTheButtonReconnectsAndRefreshesWithinAHundredAndOneFrames) {
  TestListener refusing(false);
  管理器(refusing.port());
  提交->计算成绩();
  ASSERT_EQ(按钮(), 状态("重连", true));
  提交->提交成绩();
  EXPECT_EQ(按钮(), 状态("连接中", false));
  EXPECT_TRUE(提交->激活重连验证);
  app.run_frames(提交战绩::刷新间隔帧);
  // Still off-line: back to "重连", and the check goes on.
  EXPECT_EQ(按钮(), 状态("重连", true));
  EXPECT_TRUE(提交->激活重连验证);
}

TEST_F(提交战绩测试, AfterTheReconnectTheRecordIsSentAndRanked) {
  TestListener server;
  管理器(server.port());
  游戏设置::游戏模式 = 游戏模式::无尽模式;
  游戏设置::平台 = 发布平台::安卓;
  加载机型::加载机型ID = 301;
  玩家状态::困难等级 = 3;
  玩家状态::城市威胁度 = 50.7f;
  玩家状态::材料 = 120000;
  玩家状态::玩家道具.insert(10002, 3);
  app.run_seconds(2.5);
  提交->计算成绩();
  ASSERT_EQ(按钮(), 状态("重连", true));
  // The threat goes on moving behind the open panel; the record keeps the run's end.
  玩家状态::城市威胁度 = 4.2f;
  玩家状态::材料 = 7;
  重连到(server);

  提交->输入名称->set_text("新名字");
  提交->提交成绩();
  EXPECT_EQ(按钮(), 状态("提交中", false));
  EXPECT_EQ(游戏设置::玩家名称, "新名字");
  auto msg = server.ReadMsg();
  ASSERT_TRUE(msg);
  EXPECT_EQ(msg->OpCode, 2);
  EXPECT_EQ(msg->SubCode, 1005);
  const auto* r = Protocol::payload_as<Dto::排行榜玩家战绩>(msg->Value);
  ASSERT_TRUE(r && r->数据);
  EXPECT_EQ(r->数据->分数, 362);
  EXPECT_EQ(r->数据->name, "新名字");
  EXPECT_EQ(r->数据->游戏时间, 2);
  EXPECT_EQ(r->数据->游戏模式, 1);
  EXPECT_EQ(r->数据->平台, "安卓");
  EXPECT_EQ(r->数据->载具id, 301);
  EXPECT_EQ(r->数据->困难等级, 3);
  EXPECT_EQ(r->数据->困难进度, 50);
  EXPECT_EQ(r->数据->金钱, 120000);
  EXPECT_EQ(r->数据->游戏版本, 游戏设置::当前版本);
  ASSERT_TRUE(r->被动道具 && r->被动道具->size() == 1);
  EXPECT_EQ((*r->被动道具)[0]->道具id, 10002);
  EXPECT_EQ((*r->被动道具)[0]->道具数量, 3);
  EXPECT_TRUE(r->武器列表 && r->武器列表->empty());

  Dto::排行榜玩家战绩 ranked = *r;
  ranked.数据 = std::make_shared<Dto::排行榜详细数据>(*r->数据);
  ranked.数据->分数 = 999;
  ASSERT_TRUE(server.SendMsg(SocketMsg(2, 1005, ranked)));
  ASSERT_TRUE(等到([&] {
    app.run_frames(1);
    return 提交->按钮文字() == "新成绩";
  }));
  EXPECT_FALSE(提交->按钮可用());
  EXPECT_EQ(提交->分数text->text, "当前分数:999");
  EXPECT_EQ(冠军次数, 1);
}

TEST_F(提交战绩测试, ASubmissionWithoutAReplyOffersARetryAfterTenSeconds) {
  TestListener server;  // takes the record and never answers
  管理器(server.port());
  游戏设置::游戏模式 = 游戏模式::无尽模式;
  提交->计算成绩();
  重连到(server);
  提交->提交成绩();
  ASSERT_TRUE(server.ReadMsg());
  app.run_seconds(9.9);
  EXPECT_EQ(按钮(), 状态("提交中", false));
  app.run_seconds(0.2);
  EXPECT_EQ(按钮(), 状态(提交战绩::k超时文字, true)) << "not waiting forever";
  提交->提交成绩();
  EXPECT_EQ(按钮(), 状态("连接中", false)) << "the retry reconnects first";
}

TEST_F(提交战绩测试, TheServersVerdict) {
  struct 例 {
    const char* 说明;
    std::optional<Protocol::Payload> 回复;
    const char* 按钮;
    const char* 分数;
    int 冠军;
  };
  Dto::排行榜玩家战绩 无数据;
  const 例 表[] = {
      {"a bare string", Protocol::Payload(std::string("no")), "未上榜", "当前分数:744", 0},
      {"no payload", std::nullopt, "未上榜", "当前分数:744", 0},
      {"a record without its entry", Protocol::Payload(无数据), "新成绩", "当前分数:744", 1},
  };
  TestListener server;
  管理器(server.port());
  玩家状态::困难等级 = 7;
  玩家状态::城市威胁度 = 42.9f;
  玩家状态::材料 = 25000;
  提交->计算成绩();
  // Nothing was submitted yet: a reply (a late one of an earlier run) changes nothing.
  回复(Protocol::Payload(std::string("no")));
  EXPECT_EQ(按钮(), 状态("重连", true));
  EXPECT_EQ(冠军次数, 0);
  重连到(server);
  for (const 例& c : 表) {
    冠军次数 = 0;
    提交->计算成绩();
    提交->提交成绩();
    ASSERT_EQ(按钮(), 状态("提交中", false)) << c.说明;
    回复(c.回复);
    EXPECT_EQ(按钮(), 状态(c.按钮, false)) << c.说明;
    EXPECT_EQ(提交->分数text->text, c.分数) << c.说明;
    EXPECT_EQ(冠军次数, c.冠军) << c.说明;
  }
}

TEST_F(提交战绩测试, ASendThatFailsOffersTheReconnectAgain) {
  TestListener refusing(false);
  管理器(refusing.port());
  // The flag says connected, but no connection was ever made.
  游戏设置::连接状态 = true;
  提交->计算成绩();
  ASSERT_EQ(按钮(), 状态("提交", true));
  提交->提交成绩();
  EXPECT_EQ(按钮(), 状态("重连", true));
  // The next press reconnects rather than trusting the flag.
  提交->提交成绩();
  EXPECT_EQ(按钮(), 状态("连接中", false));
}

TEST_F(提交战绩测试, AReplyWithoutALiveWindowIsDropped) {
  管理器(1);
  eng::destroy(&提交->object());
  app.run_frames(1);
  EXPECT_FALSE(提交战绩::脚本);
  回复(Protocol::Payload(std::string("x")));
}

}  // namespace
