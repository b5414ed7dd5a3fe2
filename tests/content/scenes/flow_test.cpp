// Boot → main menu → a mode scene and back, headless, as a player would go.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "engine/headless/headless_app.h"
#include "game/core/字典.h"
#include "engine/core/animator.h"
#include "game/core/伤害参数类.h"
#include "game/enemies/敌人属性.h"
#include "game/core/游戏设置.h"
#include "game/network/连接服务器初始化.h"
#include "game/player/玩家状态.h"
#include "game/ui/主菜单.h"
#include "game/ui/选择机型皮肤.h"
#include "game/player/加载机型.h"
#include "game/ui/UI管理.h"
#include "game/ui/死亡菜单.h"
#include "game/ui/确认面板.h"
#include "game/player/操作.h"
#include "tests/game/core/运行重置守卫.h"

namespace {
// Plays the content without a window through clicks, key taps and counted frames, then reads scene
// names, objects found by path and the game's static state. The constructor applies offline
// settings before it registers the content. boot() loads the first scene and waits for the menu;
// start_mode() goes on from there through a mode button and the skin panel, and the tests run at
// least one frame before they look at the new scene. The static state outlives an engine, so the
// guard encloses the engine's life and the destructor puts the run settings back to their
// defaults.
struct Flow : ::testing::Test {
  运行重置守卫 守卫;  // first: before the engine is made and after it is gone
  eng::HeadlessApp app;
  eng::Engine& e = app.engine();
  Flow() {
    content::RunSettings rs;
    rs.offline = true;
    content::apply_run_settings(rs);
    content::register_all();
  }
  ~Flow() override { content::apply_run_settings({}); }
  // Waits at most 50 frames for scene 1, so a boot that hangs fails on the scene name instead of
  // looping forever. A failed ASSERT leaves only this helper; the calling test still goes on.
  void boot() {
    ASSERT_TRUE(e.load_scene(0));
    for (int i = 0; i < 50 && e.scene_index() != 1; ++i) app.run_frames(1);
    ASSERT_EQ(e.scene_name(), "主菜单");
  }
  /// A mode button, then the vehicle panels' start button with the current vehicle.
  void start_mode(const char* path) {
    eng::UiButton* b = button(path);
    ASSERT_NE(b, nullptr) << path;
    b->click();
    ASSERT_NE(选择机型皮肤::脚本.get(), nullptr);
    选择机型皮肤::脚本->打开UI(加载机型::加载机型ID);
    选择机型皮肤::脚本->开始游戏();
  }
  // Gives null both when the path finds no object and when the object has no button, so the caller
  // can assert on the pointer before it clicks.
  eng::UiButton* button(const char* path) {
    eng::Object* o = e.find(path);
    return o ? o->get<eng::UiButton>() : nullptr;
  }
};
}  // namespace

TEST_F(Flow, BootReachesTheMainMenuWithTheSettingsFileWritten) {
  boot();
  EXPECT_TRUE(std::filesystem::exists(e.platform().data_dir() / "Config" / "config.json"));
  EXPECT_EQ(字典::道具.size(), 86u);
  eng::Object* version = e.find("Canvas/版本");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->get<eng::UiText>()->text, "版本:0.4.0.4");
  // The boot scene places this object, so finding it from the menu shows that it survived the
  // scene change.
  ASSERT_NE(e.find("游戏系统"), nullptr) << "the systems live on";
  ASSERT_NE(玩家状态::脚本.get(), nullptr);
}

TEST_F(Flow, EveryModeButtonStartsItsSceneAndEscapeReturns) {
  boot();
  const std::pair<const char*, const char*> modes[] = {
      {"Canvas/模式选择/模式1", "冒险模式"}, {"Canvas/模式选择/模式2", "无尽模式"},
      {"Canvas/模式选择/模式3", "防御模式"}, {"Canvas/模式选择/模式4", "测试模式"},
      {"Canvas/模式选择/模式5", "无尽梦魇"}, {"Canvas/模式选择/模式6", "多人模式_无尽"}};
  // One engine serves all six modes. Each pass has to end in the menu again, because the next one
  // starts from a menu button; a failed return therefore makes the later modes fail too.
  for (auto [path, scene] : modes) {
    start_mode(path);
    app.run_frames(1);
    EXPECT_EQ(e.scene_name(), scene);
    for (const char* needed : {"敌人组", "掉落物", "Canvas"}) EXPECT_NE(e.find(needed), nullptr) << scene << " " << needed;
    EXPECT_TRUE(玩家状态::玩家物体()->active_in_hierarchy());
    // Escape pauses; the pause menu's button leaves the run.
    app.tap(eng::Key::Escape);
    app.run_frames(2);
    eng::UiButton* 返回 = button("Canvas/设置菜单/返回菜单");
    ASSERT_NE(返回, nullptr) << scene;
    返回->click();
    app.run_frames(2);
    EXPECT_EQ(e.scene_name(), "主菜单");
  }
}

TEST_F(Flow, CommandLineModeStartsARunFromTheMenu) {
  content::RunSettings rs;
  // This rs starts from the defaults and replaces the fixture's settings as a whole, so offline
  // has to be set again beside the mode.
  rs.offline = true;
  rs.mode = 3;
  content::apply_run_settings(rs);
  ASSERT_TRUE(e.load_scene(0));
  // boot() would not do here, since it insists on stopping at the menu. Mode 3 leads to 测试模式, the
  // scene that the menu offers as 模式4.
  app.run_frames(10);
  EXPECT_EQ(e.scene_name(), "测试模式");
  EXPECT_EQ(static_cast<int>(游戏设置::游戏模式), 3);
}

TEST_F(Flow, TheVolumeSliderSetsTheMasterVolume) {
  boot();
  eng::Object* s = e.find("Canvas/音量");
  ASSERT_NE(s, nullptr);
  // The setting is read back with no frame between, so the slider has to pass its value on within
  // set_value().
  s->get<eng::UiSlider>()->set_value(0.25f);
  EXPECT_FLOAT_EQ(游戏设置::主音量, 0.25f);
}

TEST_F(Flow, ThePracticeTargetTakesHitsDiesAndComesBack) {
  boot();
  start_mode("Canvas/模式选择/模式4");
  app.run_seconds(1.1);  // the player's attack bonus is set by its first attribute refresh of the run
  ASSERT_EQ(e.scene_name(), "测试模式");
  eng::Object* target = e.find("练习目标");
  ASSERT_NE(target, nullptr);
  // A Ref turns empty once the target is destroyed, which a raw pointer would not show. The check
  // after the kill relies on that and tests for empty before it reads the life.
  eng::Ref<敌人属性> life(target->get<敌人属性>());
  ASSERT_TRUE(life);
  int full = life->生命;
  app.tap(eng::Key::H);
  app.run_frames(2);
  EXPECT_LT(life->生命, full) << "H hits the target";
  app.tap(eng::Key::J);
  app.run_frames(1);
  EXPECT_TRUE(!life || life->已死亡()) << "dead, and gone once its end ran";
  app.run_seconds(3);
  eng::Object* next = e.find("练习目标");
  ASSERT_NE(next, nullptr) << "a new target appears";
  EXPECT_FALSE(next->get<敌人属性>()->已死亡());
}

TEST_F(Flow, DyingInEndlessOpensTheDeathPanelAndRestartClosesIt) {
  boot();
  start_mode("Canvas/模式选择/模式2");
  app.run_seconds(1.1);
  ASSERT_EQ(e.scene_name(), "无尽模式");
  // The blow goes straight into the player's life change, so no enemy has to come near. Its 999999
  // must exceed the vehicle's life, or the panel stays closed.
  伤害参数类 kill(999999, 伤害参数类型::腐蚀伤害, {}, {}, {}, 阵营::Player, {});
  玩家状态::生命变化_最终(kill);
  app.run_frames(20);
  eng::Object* panel = e.find("Canvas/死亡菜单");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->get<eng::Animator>()->get_bool("是否打开"));
  EXPECT_EQ(e.time().time_scale, 0.0f) << "the open panel pauses the run";
  EXPECT_EQ(panel->find_child("标题")->get<eng::UiText>()->text, 死亡菜单::标题文本())
      << "the title names the vehicle's kind";
  panel->find_child("重新开始")->get<eng::UiButton>()->click();
  app.run_frames(3);
  // The scene has the same name before and after the restart, so it proves little alone. The
  // closed panel, the running time and the living player show that a new run began.
  EXPECT_EQ(e.scene_name(), "无尽模式");
  eng::Object* fresh = e.find("Canvas/死亡菜单");
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->get<eng::Animator>()->get_bool("是否打开"));
  EXPECT_EQ(e.time().time_scale, 1.0f);
  EXPECT_FALSE(玩家状态::脚本->玩家已死亡);
}

TEST_F(Flow, FunctionKeysLaunchEveryProjectileKindAtTheTarget) {
  boot();
  start_mode("Canvas/模式选择/模式4");
  app.run_seconds(1.1);
  ASSERT_EQ(e.scene_name(), "测试模式");
  const std::pair<eng::Key, const char*> kinds[] = {
      {eng::Key::F1, "普通子弹"}, {eng::Key::F2, "黑洞"},     {eng::Key::F3, "导弹"},       {eng::Key::F4, "追踪导弹"},
      {eng::Key::F5, "追踪火箭"}, {eng::Key::F6, "电流束"},   {eng::Key::F7, "空对地导弹"}, {eng::Key::F8, "地雷"},
      {eng::Key::F9, "光弹"},     {eng::Key::F10, "弹射光弹"}, {eng::Key::F11, "推力子弹"}, {eng::Key::F12, "直线子弹"}};
  eng::Ref<敌人属性> target(e.find("练习目标")->get<敌人属性>());
  int before = target->生命;
  for (auto [key, name] : kinds) {
    app.tap(key);
    app.run_frames(1);
    // The twelve names differ, so a projectile left over from an earlier key cannot satisfy the
    // check for this one.
    EXPECT_NE(e.find(name), nullptr) << name << " is in flight";
    app.run_seconds(0.5);
  }
  app.run_seconds(3);
  // Holds if the twelve kinds together lowered the life or destroyed the target; it does not tell
  // which of them hit.
  EXPECT_TRUE(!target || target->生命 < before) << "the kinds reached the target";
}

TEST_F(Flow, KeysDropDamageVolumesAndPutBuffsOnTheTarget) {
  boot();
  start_mode("Canvas/模式选择/模式4");
  app.run_seconds(1.1);
  eng::Ref<eng::Object> target(e.find("练习目标"));
  ASSERT_TRUE(target);
  int before = target->get<敌人属性>()->生命;
  for (eng::Key k : {eng::Key::K, eng::Key::L, eng::Key::U}) {
    app.tap(k);
    app.run_frames(1);
  }
  // A buff hangs on its target as a child with the buff's name. This is read before the blast,
  // while the target must still stand; the last check allows for its being gone.
  for (const char* buff : {"火种", "腐蚀", "弱效麻痹"}) EXPECT_NE(target->find_child(buff), nullptr) << buff;
  app.tap(eng::Key::Z);
  app.run_frames(1);
  EXPECT_NE(e.find("火焰爆炸"), nullptr);
  app.run_seconds(2);
  EXPECT_TRUE(!target || target->get<敌人属性>()->生命 < before) << "burns, corrosion and the blast hurt it";
}

TEST_F(Flow, TheHudsMainMenuButtonAsksBeforeEndingTheRun) {
  boot();
  start_mode("Canvas/模式选择/模式2");
  app.run_seconds(1.1);
  ASSERT_EQ(e.scene_name(), "无尽模式");
  button("Canvas/返回主菜单")->click();
  app.run_frames(3);
  EXPECT_EQ(e.scene_name(), "无尽模式") << "one click does not end the run";
  ASSERT_NE(确认面板::脚本.get(), nullptr);
  确认面板::脚本->取消();
  app.run_frames(3);
  EXPECT_EQ(e.scene_name(), "无尽模式");
  button("Canvas/返回主菜单")->click();
  // Confirmed with no frame after the click, so the button has to open the question at once. The
  // earlier round showed that cancelling keeps the run.
  确认面板::脚本->确认();
  app.run_frames(3);
  EXPECT_EQ(e.scene_name(), "主菜单");
}

TEST(死亡菜单标题, NamesTheKindOfTheVehicle) {
  const std::pair<操作模式, const char*> cases[] = {
      {操作模式::经典, "战车已被击毁"}, {操作模式::战机, "战机已被击毁"}, {操作模式::战机1, "战机已被击毁"},
      {操作模式::猎手, "猎手已被击毁"}, {操作模式::坦克, "坦克已被击毁"}, {操作模式::虫王, "虫王已被击毁"},
      {操作模式::飞碟, "飞碟已被击毁"}};
  // This test has no fixture to reset the static mode, so it restores the value itself. The loop
  // uses EXPECT because a failed ASSERT would return before the restore.
  const 操作模式 saved = 操作::操作_模式;
  for (auto [m, title] : cases) {
    操作::操作_模式 = m;
    EXPECT_EQ(死亡菜单::标题文本(), title);
  }
  操作::操作_模式 = saved;
}

TEST_F(Flow, TheMainMenuOpensTheSettingsAsAnOpaqueModalPanel) {
  boot();
  eng::UiButton* b = button("Canvas/设置");
  ASSERT_NE(b, nullptr) << "the main menu has a settings button";
  eng::Object* 面板 = e.find("Canvas/设置菜单");
  eng::Object* 遮罩 = e.find("Canvas/设置菜单遮罩");
  ASSERT_NE(面板, nullptr);
  ASSERT_NE(遮罩, nullptr);
  EXPECT_FALSE(遮罩->active_self());
  b->click();
  app.run_frames(2);
  // 当前面板 records which panel is open: this one after the click, null again after closing.
  EXPECT_EQ(UI管理::当前面板.get(), 面板);
  EXPECT_TRUE(遮罩->active_self()) << "the clicks beside the menu are taken";
  EXPECT_EQ(面板->get<eng::UiImage>()->color.a, 1.0f) << "nothing shows through";
  EXPECT_EQ(面板->find_child("继续游戏"), nullptr) << "no run to go back to";
  面板->find_child("关闭")->get<eng::UiButton>()->click();
  app.run_frames(2);
  EXPECT_EQ(UI管理::当前面板.get(), nullptr);
  EXPECT_FALSE(遮罩->active_self());
}
