// The panels of a mode scene's canvas: where each one is, that all start
// closed, that the panel manager finds them, that the message panels draw
// above the canvas, and the settings menu's controls at their places.
#include "content/scenes/面板.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/core/游戏测试夹具.h"
#include "content/scenes/HUD.h"
#include "engine/core/animator.h"
#include "engine/core/ui_widgets.h"
#include "game/core/附加设置.h"
#include "game/player/摄像机.h"
#include "game/ui/UI管理.h"
#include "game/ui/确认面板.h"
#include "game/ui/确认面板_带物品显示.h"
#include "game/ui/界面构建.h"
#include "game/ui/设置菜单.h"
#include "game/ui/输入消息面板.h"

namespace {

// Places a mode scene's panels on a canvas and checks their places, their closed start, the keys
// that open them and the settings controls. The panel manager is created in the constructor,
// before any panel exists. Each test runs at least one frame after placing the panels, before it
// uses them or their static pointers.
struct 面板测试 : 游戏测试 {
  UI管理* 管理 = nullptr;
  面板测试() { 管理 = e.create("游戏系统").add<UI管理>(); }
  // Tells how far a panel is open: 0 is closed and 1 is fully open. The path has to name an
  // existing object.
  static float 缩放(const char* path) { return eng::find(path)->local_scale().x; }
};

TEST_F(面板测试, EveryPanelHasItsPlaceAndStartsClosed) {
  eng::Object& 画布 = 界面::画布("Canvas");
  content::放置HUD(画布);
  content::放置面板(画布);
  app.run_frames(2);

  int ui = 0;
  for (auto& ch : 画布.children())
    if (ch.get() && ch->name == "UI") ++ui;
  EXPECT_EQ(ui, 1) << "the interface shares the HUD's layer";
  ASSERT_NE(e.find("Canvas/UI/界面/武器槽显示"), nullptr);
  ASSERT_NE(e.find("Canvas/UI/界面/已装载炮台名称"), nullptr);
  ASSERT_NE(e.find("Canvas/设置菜单"), nullptr);
  EXPECT_EQ(缩放("Canvas/UI/界面"), 0.0f);
  EXPECT_EQ(缩放("Canvas/设置菜单"), 0.0f);

  ASSERT_NE(确认面板::脚本.get(), nullptr);
  ASSERT_NE(输入消息面板::脚本.get(), nullptr);
  ASSERT_NE(确认面板_带物品显示::自身.get(), nullptr);
  EXPECT_EQ(&确认面板::脚本->object(), e.find("Canvas/弹出面板/居中/确认面板"));
  // The casts bring three different script types to their common base, because a braced list needs
  // one element type.
  for (确认面板* p : {确认面板::脚本.get(), static_cast<确认面板*>(输入消息面板::脚本.get()),
                      static_cast<确认面板*>(确认面板_带物品显示::自身.get())})
    EXPECT_FALSE(p->已打开()) << p->object().name;
  auto* 层 = e.find("Canvas/弹出面板")->get<eng::UiCanvas>();
  ASSERT_NE(层, nullptr);
  EXPECT_GT(层->sorting_order, 画布.get<eng::UiCanvas>()->sorting_order) << "messages show over the death panel";

  EXPECT_EQ(管理->游戏内容界面.get(), e.find("Canvas/UI/界面"));
  EXPECT_EQ(管理->菜单界面.get(), e.find("Canvas/设置菜单"));
}

TEST_F(面板测试, TheKeysOpenThePlacedPanels) {
  eng::Object& 画布 = 界面::画布("Canvas");
  content::放置面板(画布);
  app.run_frames(1);
  app.tap(eng::Key::Escape);
  app.run_seconds(0.5);
  EXPECT_EQ(UI管理::当前面板.get(), e.find("Canvas/设置菜单"));
  EXPECT_EQ(缩放("Canvas/设置菜单"), 1.0f) << "it opens on real time while the game is paused";
  EXPECT_EQ(e.time().time_scale, 0.0f);
  // The second Escape closes the menu, and the wait lets that finish before Tab asks for the other
  // panel.
  app.tap(eng::Key::Escape);
  app.run_seconds(0.5);
  app.tap(eng::Key::Tab);
  app.run_seconds(0.5);
  EXPECT_EQ(UI管理::当前面板.get(), e.find("Canvas/UI/界面"));
  EXPECT_EQ(缩放("Canvas/UI/界面"), 1.0f);
}

TEST_F(面板测试, TheMenusControlsAreWired) {
  eng::Object& 画布 = 界面::画布("Canvas");
  content::放置面板(画布);
  app.run_frames(1);
  设置菜单* m = 设置菜单::脚本.get();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->画质按钮.size(), 3u);
  ASSERT_EQ(m->视野按钮.size(), 3u);
  m->视野按钮[1]->get<eng::UiButton>()->click();
  EXPECT_EQ(摄像机::当前相机缩放, 9);
  // Both the stored volume and the label are read with no frame in between, so the slider has to
  // report its change within this call.
  m->音效->find_child("Slider")->get<eng::UiSlider>()->set_value(0.3f);
  EXPECT_FLOAT_EQ(游戏设置::音效音量, 0.3f);
  EXPECT_EQ(m->音效->find_child("进度显示")->get<eng::UiText>()->text, "30%");
  EXPECT_EQ(m->分辨率选择->get<eng::UiDropdown>()->options.size(), 3u);

  // The voluntary end asks first, on the shared message panel.
  e.find("Canvas/设置菜单/结束本局")->get<eng::UiButton>()->click();
  // Only the question is open at this point. The test answers with cancel, which has to close the
  // panel at once.
  EXPECT_TRUE(确认面板::脚本->已打开());
  e.find("Canvas/弹出面板/居中/确认面板/窗口/取消")->get<eng::UiButton>()->click();
  EXPECT_FALSE(确认面板::脚本->已打开());
}

}  // namespace
