// The panel manager: one panel at a time, the keys that open and close
// panels, the pause per mode, the death panel that Escape never closes, the
// debug keys, and the new scene that starts with no panel open.
#include "game/ui/UI管理.h"

#include <gtest/gtest.h>

#include "../core/游戏测试夹具.h"
#include "engine/core/animator.h"
#include "game/core/游戏设置.h"
#include "game/player/玩家状态.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/死亡菜单.h"
#include "game/ui/输入消息面板.h"

namespace {

// Drives the panel manager with simulated keys and direct calls, then reads the result in three
// places: the static open flag and current panel, the boolean on each panel's animator, and the
// engine's time scale. The fixture wires three panels into a manager, and the tests open, close or
// swap them. Since the open state is static, it outlives a scene unless the manager clears it,
// which the last test covers.
struct UI管理测试 : 游戏测试 {
  UI管理* 管理 = nullptr;
  eng::Object* 界面 = nullptr;
  eng::Object* 菜单 = nullptr;
  eng::Object* 死亡 = nullptr;

  UI管理测试() {
    eng::Object& o = e.create("游戏系统");
    管理 = o.add<UI管理>();
    界面 = &面板("界面");
    菜单 = &面板("设置菜单");
    死亡 = &面板("死亡菜单");
    管理->游戏内容界面 = 界面->ref();
    管理->菜单界面 = 菜单->ref();
    管理->死亡界面 = 死亡->ref();
  }

  eng::Object& 面板(const char* name) {
    eng::Object& p = e.create(name);
    auto* a = p.add<eng::Animator>();
    // An open panel can set the time scale to 0, and an animator on scaled time would then stand
    // still and never finish opening or closing.
    a->update_mode = eng::Animator::UpdateMode::Unscaled;
    a->set_controller<eng::PanelController>();
    return p;
  }

  static bool 开着(const eng::Object* p) { return p->get<eng::Animator>()->get_bool("是否打开"); }

  // The extra frame after the tap gives the manager and the animators time to react before the
  // test reads them.
  void 按(eng::Key k) {
    app.tap(k);
    app.run_frames(1);
  }
};

TEST_F(UI管理测试, TabTwiceOpensAndClosesTheManagementPanel) {
  app.run_frames(1);
  按(eng::Key::Tab);
  EXPECT_TRUE(UI管理::是否打开UI);
  EXPECT_EQ(UI管理::当前面板.get(), 界面);
  EXPECT_TRUE(开着(界面));
  EXPECT_EQ(e.time().time_scale, 0.0f);

  按(eng::Key::Tab);
  EXPECT_FALSE(UI管理::是否打开UI);
  EXPECT_EQ(UI管理::当前面板.get(), nullptr);
  EXPECT_FALSE(开着(界面));
  EXPECT_EQ(e.time().time_scale, 1.0f);
}

TEST_F(UI管理测试, EscapeOpensThePauseMenuAndClosesWhateverIsOpen) {
  app.run_frames(1);
  按(eng::Key::Escape);
  EXPECT_EQ(UI管理::当前面板.get(), 菜单);
  EXPECT_TRUE(开着(菜单));
  按(eng::Key::Escape);
  EXPECT_FALSE(UI管理::是否打开UI);
  EXPECT_FALSE(开着(菜单));

  // The second half starts from the management panel: Escape must close it without opening the
  // pause menu in the same press.
  按(eng::Key::Tab);
  ASSERT_EQ(UI管理::当前面板.get(), 界面);
  按(eng::Key::Escape);
  EXPECT_FALSE(UI管理::是否打开UI);
  EXPECT_FALSE(开着(菜单)) << "Escape closed the open panel and opened nothing";
}

TEST_F(UI管理测试, TheDeathPanelClosesOthersAndNeitherEscapeNorTabMovesIt) {
  app.run_frames(1);
  按(eng::Key::Escape);
  ASSERT_TRUE(开着(菜单));
  // The pause menu is open at this point. An ordinary open request would be ignored then, but the
  // death panel replaces the open one.
  UI管理::打开死亡界面(死亡);
  EXPECT_FALSE(开着(菜单));
  EXPECT_TRUE(开着(死亡));
  EXPECT_TRUE(UI管理::死亡界面已打开());

  按(eng::Key::Escape);
  按(eng::Key::Tab);
  EXPECT_EQ(UI管理::当前面板.get(), 死亡);
  EXPECT_TRUE(开着(死亡));
  EXPECT_FALSE(开着(界面));
  EXPECT_EQ(e.time().time_scale, 0.0f);
}

TEST_F(UI管理测试, APanelWithTheDeathMenuComponentCountsAsTheDeathPanel) {
  // A death panel opened by its own component, never handed to the manager.
  管理->死亡界面.reset();
  eng::Object& d = 面板("死亡菜单2");
  d.add<死亡菜单>();
  app.run_frames(1);
  UI管理::打开UI界面(&d);
  按(eng::Key::Escape);
  EXPECT_TRUE(开着(&d));
}

TEST_F(UI管理测试, OpeningIsIgnoredWhileAnotherPanelIsOpenAndTogglesTheOpenOne) {
  int 刷新 = 0;
  // The count goes to 1 for the first panel; the refused second request must not raise it.
  UI管理::打开界面事件.add(&刷新, [&] { ++刷新; });
  UI管理::打开UI界面(菜单);
  UI管理::打开UI界面(界面);
  EXPECT_EQ(UI管理::当前面板.get(), 菜单);
  EXPECT_FALSE(开着(界面));
  EXPECT_EQ(刷新, 1) << "the weapon list refreshes only when a panel opens from none";
  // Called on the panel that is already open, the toggle closes it.
  管理->打开or关闭UI界面(菜单);
  EXPECT_FALSE(UI管理::是否打开UI);
  UI管理::打开UI界面(nullptr);
  EXPECT_FALSE(UI管理::是否打开UI);
  UI管理::关闭UI界面();  // nothing open: no effect
  EXPECT_FALSE(开着(菜单));
}

TEST_F(UI管理测试, AnOpenPanelPausesEveryModeButMultiplayerEndless) {
  struct 例 {
    ::游戏模式 模式;
    float 时间缩放;
  };
  const 例 表[] = {{::游戏模式::冒险模式, 0}, {::游戏模式::无尽模式, 0},    {::游戏模式::防御模式, 0},
                   {::游戏模式::自定义模式, 0}, {::游戏模式::无尽梦魇, 0}, {::游戏模式::多人模式_无尽, 1}};
  // Each pass closes the panel and runs a frame, so the next mode starts again from a scale of 1.
  for (const 例& c : 表) {
    SCOPED_TRACE(static_cast<int>(c.模式));
    游戏设置::游戏模式 = c.模式;
    UI管理::打开UI界面(界面);
    app.run_frames(1);
    EXPECT_EQ(e.time().time_scale, c.时间缩放);
    EXPECT_TRUE(UI管理::是否打开UI) << "management mode is on in every mode";
    UI管理::关闭UI界面();
    app.run_frames(1);
    EXPECT_EQ(e.time().time_scale, 1.0f);
  }
}

TEST_F(UI管理测试, KeysRestWhileTakenByAKeyBeingChosen) {
  app.run_frames(1);
  // Set while a key is being rebound; without it, binding Escape or Tab would also open a panel.
  UI管理::按键占用 = true;
  按(eng::Key::Escape);
  按(eng::Key::Tab);
  EXPECT_FALSE(UI管理::是否打开UI);
}

TEST_F(UI管理测试, TypingIntoTheInputPanelIsNoPanelKey) {
  eng::Object& 画布 = e.create("Canvas");
  画布.add<eng::UiCanvas>();
  eng::Object& o = e.create("输入消息面板", &画布);
  auto* p = o.add<输入消息面板>();
  eng::Object& 框 = e.create("InputField", &o);
  框.add<eng::UiRect>();
  auto* f = 框.add<eng::UiInputField>();
  p->inputField = 框.ref();
  app.run_frames(1);
  // Focus alone decides here: the same Tab is ignored while the field has it and opens the panel
  // once it is released.
  f->focus();
  ASSERT_TRUE(p->正在输入());
  按(eng::Key::Tab);
  EXPECT_FALSE(UI管理::是否打开UI);
  f->unfocus();
  按(eng::Key::Tab);
  EXPECT_TRUE(UI管理::是否打开UI);
}

TEST_F(UI管理测试, DebugKeysMoveTheDebugMenuAndRaiseTheDifficultyOnlyInDebugMode) {
  eng::Object& 作弊 = e.create("作弊菜单");
  // The y of 40 is arbitrary but not zero, so the later check shows that sliding changes x alone.
  作弊.set_local_position({UI管理::k作弊菜单收起X, 40, 0});
  管理->作弊菜单 = 作弊.ref();
  创建玩家();
  app.run_frames(1);
  int 等级 = 玩家状态::困难等级;

  // Both keys are first pressed with debug mode off and must change nothing; the same keys then
  // work once it is on.
  按(eng::Key::L);
  按(eng::Key::B);
  EXPECT_EQ(作弊.local_position().x, UI管理::k作弊菜单收起X);
  EXPECT_EQ(玩家状态::困难等级, 等级);

  游戏设置::打开调试模式 = true;
  按(eng::Key::L);
  EXPECT_EQ(作弊.local_position().x, UI管理::k作弊菜单展开X);
  EXPECT_EQ(作弊.local_position().y, 40);
  按(eng::Key::L);
  EXPECT_EQ(作弊.local_position().x, UI管理::k作弊菜单收起X);
  按(eng::Key::B);
  EXPECT_EQ(玩家状态::困难等级, 等级 + 1);
}

TEST_F(UI管理测试, ANewSceneStartsWithNoPanelOpenAndItsPanelsFound) {
  eng::define_scene(57, "UI管理测试场景", [] {
    eng::Object& c = eng::create("Canvas");
    eng::Object& ui = eng::create("UI", &c);
    eng::create("界面", &ui);
    eng::create("设置菜单", &c);
  });
  // The manager has to survive the scene change, while the fixture's panels go with the old scene.
  // It must therefore drop its open panel and look up the new ones by path.
  管理->object().keep_alive();
  UI管理::打开UI界面(菜单);
  e.load_scene(57);
  app.run_frames(1);
  EXPECT_FALSE(UI管理::是否打开UI);
  EXPECT_EQ(UI管理::当前面板.get(), nullptr);
  ASSERT_NE(管理->游戏内容界面.get(), nullptr);
  EXPECT_EQ(管理->游戏内容界面.get(), e.find("Canvas/UI/界面"));
  EXPECT_EQ(管理->菜单界面.get(), e.find("Canvas/设置菜单"));
  EXPECT_EQ(e.time().time_scale, 1.0f);
}

}  // namespace
