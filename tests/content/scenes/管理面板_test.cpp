// The management panel's content: Tab shows the held turrets and items in
// the weapon list, pressing an entry opens the discard window which sells
// it, the merge tab turns the list into its select use, and the switcher
// shows the player's status.
#include "content/scenes/管理面板.h"

#include <gtest/gtest.h>

#include "content/scenes/HUD.h"
#include "content/scenes/面板.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/ui/UI管理.h"
#include "game/ui/武器列表.h"
#include "game/ui/界面构建.h"
#include "game/ui/装载武器界面切换.h"
#include "game/ui/道具升级菜单.h"
#include "tests/game/core/游戏测试夹具.h"

namespace {

struct 管理面板测试 : 游戏测试 {
  管理面板测试() {
    e.create("游戏系统").add<UI管理>();
    字典::加载道具();
    字典::加载配件升级();
  }
  eng::UiButton& 按钮(const char* 路径) {
    eng::Object* o = e.find(路径);
    EXPECT_NE(o, nullptr) << 路径;
    return *o->get<eng::UiButton>();
  }
};

TEST_F(管理面板测试, TabShowsTheHoldingsAndAnEntrySellsThroughTheDiscardWindow) {
  创建玩家();
  eng::Object& 画布 = 界面::画布("Canvas");
  content::放置HUD(画布);
  content::放置面板(画布);
  app.run_frames(2);
  玩家状态::玩家武器[11] = 3;
  玩家状态::玩家道具[10002] = 1;
  玩家状态::材料 = 0;

  UI管理::打开UI界面(UI管理::脚本->游戏内容界面.get());
  app.run_frames(2);
  武器列表* l = 武器列表::脚本.get();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(&l->object(), e.find("Canvas/UI/界面/武器列表"));
  EXPECT_EQ(l->显示中的ID(), (std::vector<int>{11, 10002}));
  eng::Object& 项 = *l->内容列表->child(0);
  EXPECT_EQ(项.find_child("名称")->get<eng::UiText>()->text, "机枪Lv1");
  项.get<eng::UiButton>()->click();
  ASSERT_TRUE(l->丢弃窗口->active_self());
  按钮("Canvas/UI/界面/丢弃窗口/丢弃全部").click();
  EXPECT_FALSE(玩家状态::玩家武器.contains(11));
  EXPECT_EQ(玩家状态::材料, 3 * 500);

  // The merge tab: the list now offers what can be merged, for the menu.
  按钮("Canvas/UI/界面/右列/合成页").click();
  ASSERT_NE(道具升级菜单::脚本.get(), nullptr);
  EXPECT_TRUE(道具升级菜单::脚本->已打开());
  EXPECT_EQ(l->用途, 武器列表用途::选中);
  EXPECT_TRUE(l->显示中的ID().empty()) << "passive items have no next item";

  装载武器界面切换* s = 装载武器界面切换::武器界面切换.get();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->已打开());
  EXPECT_EQ(s->文本->get<eng::UiText>()->text, "1/1");

  UI管理::关闭UI界面();
  app.run_frames(2);
  EXPECT_FALSE(道具升级菜单::脚本->已打开());
  EXPECT_FALSE(s->已打开());
}

}  // namespace
