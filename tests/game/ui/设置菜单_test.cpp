// The settings menu: what it shows when it starts, each control changing its
// setting and writing the settings file, the settings surviving a restart,
// choosing the interact key, and ending the run by choice once.
#include "game/ui/设置菜单.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../core/游戏测试夹具.h"
#include "engine/core/animator.h"
#include "engine/core/ui_widgets.h"
#include "game/core/字典.h"
#include "game/core/文件保存与读取.h"
#include "game/core/附加设置.h"
#include "game/player/摄像机.h"
#include "game/ui/UI管理.h"
#include "game/ui/死亡菜单.h"
#include "game/ui/确认面板.h"

namespace fs = std::filesystem;

namespace {

// The caption goes in a child named Text, which is where 文字 looks for it.
eng::Object& 按钮(eng::Engine& e, eng::Object& parent, const char* name) {
  eng::Object& b = e.create(name, &parent);
  b.add<eng::UiImage>();
  b.add<eng::UiButton>();
  e.create("Text", &b).add<eng::UiText>();
  return b;
}

// 滑块 and 进度 look these two children up by name and dereference the result unchecked, so the names
// must stay in step.
eng::Object& 音量组(eng::Engine& e, eng::Object& parent, const char* name) {
  eng::Object& g = e.create(name, &parent);
  e.create("Slider", &g).add<eng::UiSlider>();
  e.create("进度显示", &g).add<eng::UiText>();
  return g;
}

/// The menu with every control, as the scene builder lays it out (without the layout).
设置菜单& 建菜单(eng::Engine& e) {
  eng::Object& 面板 = e.create("设置菜单");
  // Everything is wired while the panel is inactive. Activating it at the end starts the menu with
  // its references in place, and the first test reads the controls straight afterwards without
  // running a frame, so the menu has to fill them in during activation.
  面板.set_active(false);
  auto* a = 面板.add<eng::Animator>();
  // Unscaled time lets the panel's animation go on while the game's time scale is 0.
  a->update_mode = eng::Animator::UpdateMode::Unscaled;
  a->set_controller<eng::PanelController>();
  auto* m = 面板.add<设置菜单>();
  m->菜单 = 面板.ref();
  // Both groups use the same three names under one parent, so a lookup by name from the panel
  // could not tell them apart. The vectors do, and their order is low, medium, high.
  for (const char* n : {"低", "中", "高"}) {
    m->画质按钮.push_back(按钮(e, 面板, n).ref());
    m->视野按钮.push_back(按钮(e, 面板, n).ref());
  }
  m->主音量 = 音量组(e, 面板, "主音量").ref();
  m->音乐 = 音量组(e, 面板, "音乐").ref();
  m->音效 = 音量组(e, 面板, "音效").ref();
  m->伤害显示开关 = e.create("伤害显示", &面板).ref();
  m->伤害显示开关->add<eng::UiDropdown>();
  m->分辨率选择 = e.create("分辨率", &面板).ref();
  m->分辨率选择->add<eng::UiDropdown>();
  m->全屏开关 = 按钮(e, 面板, "全屏").ref();
  m->交互按键 = 按钮(e, 面板, "交互按键").ref();
  面板.set_active(true);
  return *m;
}

nlohmann::json 设置文件内容() {
  std::ifstream in(文件保存与读取::数据目录() / "Config" / "config.json");
  std::stringstream s;
  s << in.rdbuf();
  // With exceptions turned off, a missing, empty or broken file gives a discarded value. The
  // callers' is_object check then fails cleanly instead of the parse throwing.
  return nlohmann::json::parse(s.str(), nullptr, false);
}

struct 设置菜单测试 : 游戏测试 {
  // Null until 建 is called, which lets a test put settings in place before the menu starts and
  // reads them.
  设置菜单* m = nullptr;
  void 建() { m = &建菜单(e); }

  static eng::UiSlider& 滑块(const eng::Ref<eng::Object>& g) { return *g->find_child("Slider")->get<eng::UiSlider>(); }
  static std::string 进度(const eng::Ref<eng::Object>& g) { return g->find_child("进度显示")->get<eng::UiText>()->text; }
  static std::string 文字(const eng::Ref<eng::Object>& b) { return b->find_child("Text")->get<eng::UiText>()->text; }
  // Gives null when the group has no button of that name; the callers dereference the result
  // directly.
  eng::Object* 档(const std::vector<eng::Ref<eng::Object>>& g, const char* n) {
    for (auto& r : g)
      if (r->name == n) return r.get();
    return nullptr;
  }
  /// The names of the marked buttons of a group, checking how every button looks.
  std::string 标记(const std::vector<eng::Ref<eng::Object>>& g) {
    std::string out;
    for (auto& r : g) {
      auto* b = r->get<eng::UiButton>();
      // The current choice is the button that cannot be clicked. Names are joined in group order,
      // so a single mark gives "高", two would give "中高" and none an empty string; comparing with
      // one name therefore also proves that just one is marked.
      bool marked = !b->interactable;
      EXPECT_EQ(b->tint(), marked ? (eng::Color{1, 110 / 255.0f, 110 / 255.0f, 1}) : (eng::Color{1, 1, 1, 1})) << r->name;
      if (marked) out += r->name;
    }
    return out;
  }
};

TEST_F(设置菜单测试, WhenItStartsItShowsTheCurrentSettings) {
  游戏设置::主音量 = 0.3f;
  游戏设置::音乐音量 = 0.5f;
  游戏设置::音效音量 = 1.0f;
  游戏设置::伤害显示 = 伤害显示_ns::显示类型::整合;
  // Level 4 is where the high band begins, so the mark is expected on 高.
  eng::screen::set_quality_level(4);
  摄像机::当前相机缩放 = 10;
  建();
  EXPECT_FLOAT_EQ(滑块(m->主音量).value(), 0.3f);
  EXPECT_EQ(进度(m->主音量), "30%");
  EXPECT_EQ(进度(m->音乐), "50%");
  EXPECT_EQ(进度(m->音效), "100%");
  auto* d = m->伤害显示开关->get<eng::UiDropdown>();
  ASSERT_EQ(d->options.size(), 3u);
  EXPECT_EQ(d->options[0].text, "无");
  EXPECT_EQ(d->options[1].text, "整合");
  EXPECT_EQ(d->options[2].text, "实时");
  // Index 1 is 整合 in the order 无, 整合, 实时.
  EXPECT_EQ(d->value(), 1);
  EXPECT_EQ(标记(m->画质按钮), "高");
  EXPECT_EQ(标记(m->视野按钮), "中") << "view 10 is medium";
  EXPECT_EQ(文字(m->交互按键), "交互: F");
  EXPECT_EQ(文字(m->全屏开关), "全屏: 关") << "the test window is not full screen";
}

TEST_F(设置菜单测试, ItShowsTheWindowAsItIsAndTheFirstFullScreenClickSwitches) {
  // A saved choice (full screen, 1920 × 1080) that this start did not take.
  附加设置::全屏 = true;
  附加设置::分辨率 = 0;
  // The window now contradicts the saved choice in both size and mode, and the menu has to follow
  // the window. A toggle based on the saved flag would turn true into false, and the first click
  // would leave the window as it was.
  eng::screen::set_resolution(1024, 600, false);
  建();
  m->打开UI();
  auto* d = m->分辨率选择->get<eng::UiDropdown>();
  EXPECT_EQ(d->caption, "1024×600") << "a size the list does not have";
  EXPECT_EQ(文字(m->全屏开关), "全屏: 关");
  m->全屏开关->get<eng::UiButton>()->click();
  EXPECT_TRUE(eng::screen::fullscreen()) << "the first click switches the window";
  EXPECT_EQ(文字(m->全屏开关), "全屏: 开");
  m->全屏开关->get<eng::UiButton>()->click();
  EXPECT_FALSE(eng::screen::fullscreen());
  eng::screen::set_resolution(1280, 720, false);
  // The size was changed behind the menu's back, so the display is refreshed by hand. 1280×720 is
  // option 1, and the caption that covered for the unlisted size has to be emptied again.
  m->刷新显示();
  EXPECT_EQ(d->value(), 1);
  EXPECT_EQ(d->caption, "") << "a listed size shows as its option";
}

TEST_F(设置菜单测试, TheBandsOfQualityAndViewDistance) {
  struct 例 {
    float v;
    const char* 画质;
    const char* 视野;
  };
  // Each v feeds both functions. Quality is low up to 1, medium for 2 and 3, and high from 4; view
  // is low below 8, medium from 8 and high from 12. The cast truncates, so 7.9 tries quality level
  // 7 while probing the view just under its limit.
  for (const 例& c : {例{0, "低", "低"}, 例{1, "低", "低"}, 例{2, "中", "低"}, 例{3, "中", "低"}, 例{4, "高", "低"},
                      例{7.9f, "高", "低"}, 例{8, "高", "中"}, 例{11.9f, "高", "中"}, 例{12, "高", "高"}}) {
    EXPECT_STREQ(设置菜单::画质档位(static_cast<int>(c.v)), c.画质) << c.v;
    EXPECT_STREQ(设置菜单::视野档位(c.v), c.视野) << c.v;
  }
}

TEST_F(设置菜单测试, EachControlChangesItsSettingAndWritesTheFile) {
  建();
  app.run_frames(1);
  struct 例 {
    const char* 名;
    std::function<void()> 操作;
    std::function<void()> 检查;
    const char* 键;
    nlohmann::json 值;
  };
  // The rows run in order on one menu and build on each other. "full screen" and "windowed again"
  // rely on the 800×480 picked by "resolution", and the second undoes the first, so reordering
  // them changes what they test.
  const std::vector<例> 表 = {
      {"quality", [&] { 档(m->画质按钮, "低")->get<eng::UiButton>()->click(); },
       [&] {
         EXPECT_EQ(eng::screen::quality_level(), 0);
         EXPECT_EQ(标记(m->画质按钮), "低");
       },
       "画质", 0},
      {"view", [&] { 档(m->视野按钮, "低")->get<eng::UiButton>()->click(); },
       [&] {
         // The low button sets the view to 6, which lies in the band below 8.
         EXPECT_EQ(摄像机::当前相机缩放, 6);
         EXPECT_EQ(标记(m->视野按钮), "低");
       },
       "视野", 6.0},
      {"damage numbers", [&] { m->伤害显示开关->get<eng::UiDropdown>()->set_value(0); },
       [&] { EXPECT_EQ(游戏设置::伤害显示, 伤害显示_ns::显示类型::无); }, "伤害显示", 0},
      {"resolution", [&] { m->分辨率选择->get<eng::UiDropdown>()->set_value(2); },
       [&] {
         EXPECT_EQ(eng::screen::width(), 800);
         EXPECT_EQ(eng::screen::height(), 480);
         EXPECT_FALSE(eng::screen::fullscreen()) << "a new size keeps the window mode";
       },
       "分辨率", 2},
      {"full screen", [&] { m->全屏开关->get<eng::UiButton>()->click(); },
       [&] {
         // The key checked for this row is the resolution, still 2: going full screen must not
         // disturb the saved size.
         EXPECT_TRUE(eng::screen::fullscreen());
         EXPECT_EQ(文字(m->全屏开关), "全屏: 开");
       },
       "分辨率", 2},
      {"windowed again", [&] { m->全屏开关->get<eng::UiButton>()->click(); },
       [&] {
         EXPECT_FALSE(eng::screen::fullscreen());
         EXPECT_EQ(eng::screen::width(), 800) << "the chosen resolution stays";
         EXPECT_EQ(文字(m->全屏开关), "全屏: 关");
       },
       "全屏", false},
      {"music", [&] { 滑块(m->音乐).set_value(0.25f); },
       [&] {
         EXPECT_FLOAT_EQ(游戏设置::音乐音量, 0.25f);
         EXPECT_EQ(进度(m->音乐), "25%");
       },
       "音乐音量", 0.25},
      {"effects", [&] { 滑块(m->音效).set_value(0.5f); }, [&] { EXPECT_FLOAT_EQ(游戏设置::音效音量, 0.5f); },
       "音效音量", 0.5},
      {"master", [&] { 滑块(m->主音量).set_value(0.75f); }, [&] { EXPECT_FLOAT_EQ(游戏设置::主音量, 0.75f); },
       "主音量", 0.75},
  };
  for (const 例& c : 表) {
    SCOPED_TRACE(c.名);
    c.操作();
    c.检查();
    // No frame runs between the operation and this read, so the control's own handler has to write
    // the file.
    nlohmann::json j = 设置文件内容();
    ASSERT_TRUE(j.is_object());
    // Comes before the lookup because operator[] on a non-const json object would insert a null
    // for a missing key.
    ASSERT_TRUE(j.contains(c.键));
    // The volumes 0.25, 0.5 and 0.75 are exact in binary, so a float that was stored and read back
    // as a double still compares equal. A value such as 0.2 could fail here.
    EXPECT_EQ(j[c.键], c.值);
  }
}

TEST_F(设置菜单测试, TheNextKeyPressedBecomesTheInteractKey) {
  // Fills the key table, whose interact entry is dereferenced further down.
  字典::加载自定义按键();
  eng::Object& sys = e.create("游戏系统");
  auto* 管理 = sys.add<UI管理>();
  eng::Object& 界面 = e.create("界面");
  界面.add<eng::Animator>();
  管理->游戏内容界面 = 界面.ref();
  建();
  // The manager gets the same panel the menu uses, so that the two agree on which panel is
  // current.
  管理->菜单界面 = m->菜单;
  app.run_frames(1);
  m->打开UI();
  ASSERT_TRUE(UI管理::是否打开UI);

  m->交互按键->get<eng::UiButton>()->click();
  EXPECT_TRUE(m->正在绑定按键());
  // A refused key leaves the menu waiting, so the G below still counts without another click.
  app.tap(eng::Key::Tab);
  app.run_frames(1);
  EXPECT_TRUE(m->正在绑定按键()) << "Tab cannot be the interact key";
  EXPECT_EQ(UI管理::当前面板.get(), m->菜单.get()) << "nor does it switch panels meanwhile";
  app.tap(eng::Key::G);
  app.run_frames(1);
  EXPECT_FALSE(m->正在绑定按键());
  EXPECT_EQ(附加设置::交互键, eng::Key::G);
  // The new key has to reach the saved setting, the key table, the caption and the file. Updating
  // only some of them would leave the shown key and the working key apart.
  EXPECT_EQ(*字典::自定义按键组.find(自定义按键::交互), eng::Key::G);
  EXPECT_EQ(文字(m->交互按键), "交互: G");
  EXPECT_EQ(设置文件内容()["交互按键"], "G");

  // Escape while waiting keeps the key and leaves the menu open.
  m->按钮_修改交互按键();
  app.tap(eng::Key::Escape);
  app.run_frames(1);
  EXPECT_FALSE(m->正在绑定按键());
  EXPECT_EQ(附加设置::交互键, eng::Key::G);
  EXPECT_EQ(UI管理::当前面板.get(), m->菜单.get());
  // The first Escape was used up by ending the wait. This one arrives with no wait in progress, so
  // it does its usual job and closes the panel.
  app.tap(eng::Key::Escape);
  app.run_frames(1);
  EXPECT_FALSE(UI管理::是否打开UI) << "the keys work again once the key is chosen";
}

TEST_F(设置菜单测试, ResumeClosesTheMenuOnly) {
  建();
  app.run_frames(1);
  m->打开UI();
  EXPECT_TRUE(m->菜单->get<eng::Animator>()->get_bool("是否打开"));
  m->按钮_继续游戏();
  EXPECT_FALSE(UI管理::是否打开UI);
  // Open state is kept in two places, the manager's static flag and the animator's bool, and
  // closing has to clear both.
  EXPECT_FALSE(m->菜单->get<eng::Animator>()->get_bool("是否打开"));

  // With another panel open the menu closes without touching that panel.
  eng::Object& 其他 = e.create("其他");
  其他.add<eng::Animator>();
  UI管理::打开UI界面(&其他);
  // The menu is no longer the current panel, so closing it must not clear 当前面板.
  m->关闭UI();
  EXPECT_EQ(UI管理::当前面板.get(), &其他);
}

// Adds what ending a run touches: the creature list, the events, the UI manager, a player, the
// death menu and a message panel to ask the question. It is all built in the constructor, so each
// test starts with a menu that has already run a frame.
struct 自杀测试 : 设置菜单测试 {
  确认面板* 确认 = nullptr;
  eng::Object* 死亡 = nullptr;
  eng::Object* 玩家 = nullptr;

  自杀测试() {
    eng::Object& sys = e.create("游戏系统");
    sys.add<生物列表>();
    sys.add<触发事件>();
    sys.add<UI管理>();
    玩家 = &创建玩家();
    eng::Object& d = e.create("死亡菜单");
    d.add<eng::Animator>();
    d.add<死亡菜单>();
    死亡 = &d;
    eng::Object& c = e.create("确认面板");
    // The panel's two buttons are left unset; the tests answer by calling 确认 and 取消 on it.
    确认 = c.add<确认面板>();
    确认->标题 = e.create("标题", &c).ref();
    确认->标题->add<eng::UiText>();
    确认->内容 = e.create("内容", &c).ref();
    确认->内容->add<eng::UiText>();
    c.set_local_position(确认面板::k关闭位置);
    建();
    app.run_frames(1);
  }
};

TEST_F(自杀测试, ConfirmingEndsTheRunOnce) {
  游戏设置::游戏模式 = ::游戏模式::无尽模式;
  m->打开UI();
  // This only asks. The run ends in the action handed to the message panel, so life, count and
  // current panel are checked after the answer.
  m->自杀结束游戏();
  ASSERT_TRUE(确认->已打开());
  EXPECT_EQ(确认->标题->get<eng::UiText>()->text, "确认返回菜单");
  EXPECT_EQ(确认->内容->get<eng::UiText>()->text, "确定终结自己结算游戏吗?");
  EXPECT_EQ(个人战绩存档::结算次数, 0) << "nothing happens before the answer";

  // No frame runs after this call, so the death, the settlement and the switch from the settings
  // menu to the death panel all have to happen inside it.
  确认->确认();
  EXPECT_EQ(玩家状态::生命, 0);
  EXPECT_TRUE(玩家->get<玩家状态>()->玩家已死亡);
  EXPECT_EQ(个人战绩存档::结算次数, 1);
  EXPECT_EQ(UI管理::当前面板.get(), 死亡);
  EXPECT_TRUE(死亡->get<eng::Animator>()->get_bool("是否打开"));
  EXPECT_FALSE(m->菜单->get<eng::Animator>()->get_bool("是否打开"));
  // The emptiness test guards the index. The player is the one ally this fixture creates, so
  // looking at the first entry is enough.
  EXPECT_TRUE(生物列表::脚本->友方列表.empty() || 生物列表::脚本->友方列表[0].get() != 玩家);

  // Goes straight to the ending, past the question. With the player already dead it must neither
  // count a second settlement nor close the death panel.
  m->自杀();
  EXPECT_EQ(个人战绩存档::结算次数, 1) << "a run ends once";
  EXPECT_TRUE(死亡->get<eng::Animator>()->get_bool("是否打开"));
}

TEST_F(自杀测试, InAdventureTheVoluntaryEndStillReachesTheDeathPanel) {
  // Apart from the mode, the steps are those of the endless case, and the settlement is expected
  // to be counted here too.
  游戏设置::游戏模式 = ::游戏模式::冒险模式;
  m->打开UI();
  m->自杀结束游戏();
  确认->确认();
  EXPECT_EQ(UI管理::当前面板.get(), 死亡);
  EXPECT_EQ(个人战绩存档::结算次数, 1);
}

TEST_F(自杀测试, CancellingKeepsTheRunGoing) {
  游戏设置::游戏模式 = ::游戏模式::无尽模式;
  // Taken before the menu opens, as the value that must be unchanged after cancelling.
  int 生命 = 玩家状态::生命;
  m->打开UI();
  m->自杀结束游戏();
  确认->取消();
  EXPECT_EQ(玩家状态::生命, 生命);
  EXPECT_EQ(个人战绩存档::结算次数, 0);
  // The message panel does not become the current panel, so after cancelling the player is back in
  // the settings menu.
  EXPECT_EQ(UI管理::当前面板.get(), m->菜单.get());
}

// Two launches on one data folder: what the first chose, the second has.
TEST(设置菜单重启, EverySettingSurvivesARestart) {
  // Declared first and so destroyed last, after both apps are gone.
  运行重置守卫 守卫;
  // The process id keeps test processes running at the same time out of each other's folder.
  // Clearing it first removes files left by an earlier run that had the same id and stopped early.
  fs::path dir = fs::temp_directory_path() / ("设置菜单重启_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  {
    // The block ends the first app before the second one starts on the same folder.
    eng::HeadlessApp app(1, 20000, dir);
    eng::Object& sys = app.engine().create("游戏系统");
    sys.add<游戏设置>();
    sys.add<字典>();
    sys.add<UI管理>();
    设置菜单& m = 建菜单(app.engine());
    app.run_frames(1);
    // The arguments differ in kind: 0 is a quality level, 9 is the view distance itself, and 1 is
    // an index into the resolution list, meaning 1280×720.
    m.按钮_画质按钮(0);
    m.按钮_视野按钮(9);
    m.按钮_修改分辨率(1);
    m.按钮_全屏();
    m.伤害显示开关->get<eng::UiDropdown>()->set_value(1);
    m.音乐->find_child("Slider")->get<eng::UiSlider>()->set_value(0.2f);
    m.音效->find_child("Slider")->get<eng::UiSlider>()->set_value(0.4f);
    m.主音量->find_child("Slider")->get<eng::UiSlider>()->set_value(0.8f);
    m.按钮_修改交互按键();
    // The key is picked up by the frame that follows, so both the tap and the frame are needed
    // before the setting can be read.
    app.tap(eng::Key::E);
    app.run_frames(1);
    ASSERT_EQ(附加设置::交互键, eng::Key::E);
  }
  // The second launch starts from a fresh process's values; only the folder is the same.
  运行重置::全部重置();
  {
    eng::HeadlessApp app(1, 20000, dir);
    eng::Object& sys = app.engine().create("游戏系统");
    sys.add<游戏设置>();
    sys.add<字典>();
    sys.add<UI管理>();
    // No settings menu exists yet in this launch. The saved values have to be applied by the three
    // system components within this frame, or a player who never opened the menu would play with
    // the defaults.
    app.run_frames(1);
    EXPECT_EQ(eng::screen::quality_level(), 0);
    EXPECT_EQ(摄像机::当前相机缩放, 9);
    EXPECT_EQ(附加设置::分辨率, 1);
    EXPECT_EQ(eng::screen::width(), 1280);
    EXPECT_EQ(eng::screen::height(), 720);
    EXPECT_TRUE(eng::screen::fullscreen()) << "the test window started windowed; one click made it full screen";
    EXPECT_EQ(游戏设置::伤害显示, 伤害显示_ns::显示类型::整合);
    // The volumes were stored as text and read back, so they are compared with float tolerance.
    EXPECT_FLOAT_EQ(游戏设置::音乐音量, 0.2f);
    EXPECT_FLOAT_EQ(游戏设置::音效音量, 0.4f);
    EXPECT_FLOAT_EQ(游戏设置::主音量, 0.8f);
    ASSERT_NE(字典::自定义按键组.find(自定义按键::交互), nullptr);
    EXPECT_EQ(*字典::自定义按键组.find(自定义按键::交互), eng::Key::E) << "the catalogue's default F is replaced";
    // Built last, to show that a new menu picks up the loaded values and does not reset them.
    设置菜单& m = 建菜单(app.engine());
    EXPECT_EQ(m.分辨率选择->get<eng::UiDropdown>()->value(), 1);
    EXPECT_EQ(m.交互按键->find_child("Text")->get<eng::UiText>()->text, "交互: E");
  }
  fs::remove_all(dir);
}

}  // namespace
