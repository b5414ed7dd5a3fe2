// The in-run window: kept across scene loads with its objects, hidden and
// locked in the main menu, shown in every other scene.
#include "game/ui/游戏窗口控制.h"

#include "engine/core/ui_widgets.h"
#include "../core/游戏测试夹具.h"

namespace {

// Wires a controller to one canvas group and one listed object, then raises the static
// scene-change event and reads the outcome from the group's alpha and flags and from the object's
// active state. Scene 1 is the one that hides; the other numbers show.
struct 游戏窗口控制测试 : 游戏测试 {
  eng::Object* 窗口 = nullptr;
  eng::Object* 提示 = nullptr;
  游戏窗口控制* 控制 = nullptr;

  游戏窗口控制测试() {
    窗口 = &e.create("游戏窗口");
    auto* g = 窗口->add<eng::CanvasGroup>();
    提示 = &e.create("提示");
    eng::Object& o = e.create("窗口控制");
    // The object is inactive while the references are filled in and activated last, so the
    // controller becomes active with both already in place.
    o.set_active(false);
    控制 = o.add<游戏窗口控制>();
    控制->游戏窗口 = eng::Ref<eng::CanvasGroup>(g);
    控制->主菜单关闭物体 = {提示->ref()};
    o.set_active(true);
  }
  const eng::CanvasGroup& 组() const { return *窗口->get<eng::CanvasGroup>(); }
};

TEST_F(游戏窗口控制测试, EverythingItListsLivesAcrossSceneLoads) {
  EXPECT_TRUE(控制->object().kept_alive());
  EXPECT_TRUE(窗口->kept_alive());
  EXPECT_TRUE(提示->kept_alive());
}

TEST_F(游戏窗口控制测试, TheMainMenuHidesTheWindowAndEveryOtherSceneShowsIt) {
  struct Case {
    int 场景;
    bool 显示;
  };
  // Scene 1 recurs so that each showing starts from a hidden window.
  const Case cases[] = {{1, false}, {2, true}, {1, false}, {0, true}, {1, false}, {7, true}};
  for (const Case& c : cases) {
    游戏设置::切换场景事件.raise(c.场景);
    EXPECT_FLOAT_EQ(组().alpha, c.显示 ? 1.0f : 0.0f) << c.场景;
    EXPECT_EQ(组().interactable, c.显示) << c.场景;
    EXPECT_EQ(组().blocks_raycasts, c.显示) << c.场景;
    EXPECT_EQ(提示->active_self(), c.显示) << c.场景;
  }
}

TEST_F(游戏窗口控制测试, ADestroyedControllerNoLongerListens) {
  eng::destroy(&控制->object());
  // The frame lets the destruction complete. A controller still listening would hide the window on
  // scene 1, so an alpha of 1 proves it has let go of the event.
  app.run_frames(1);
  游戏设置::切换场景事件.raise(1);
  EXPECT_FLOAT_EQ(组().alpha, 1);
  EXPECT_TRUE(提示->active_self());
}

}  // namespace
