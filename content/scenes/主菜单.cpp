// Build index 1: the main menu. Version, master volume, the six modes, quit, the credits.
#include "content/scenes/说明书与调试.h"
#include "content/scenes/关于面板.h"
#include "content/scenes/面板.h"
#include "content/scenes/在线面板.h"
#include "content/scenes/排行榜面板.h"
#include "content/scenes/成就面板.h"
#include "game/ui/屏幕比例调整.h"
#include "content/scenes/scenes.h"
#include "game/ui/设置菜单.h"
#include "content/scenes/选择机型面板.h"
#include "engine/core/engine.h"
#include "game/core/游戏设置.h"
#include "game/ui/UI管理.h"
#include "game/ui/主菜单.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

struct 模式按钮 {
  int 按钮;
  const char* 文字;
  const char* 说明;
};
// Button numbers as the mode-selection menu maps them.
constexpr 模式按钮 kModes[] = {
    {1, "冒险模式", "探索地图, 一命通关"}, {2, "无尽模式", "敌潮无穷无尽"},   {3, "防御模式", "守住基地"},
    {4, "自定义模式", "测试与练习"},      {5, "无尽梦魇", "更凶猛的无尽敌潮"}, {6, "多人模式", "无尽, 不暂停"},
};

void 建造主菜单() {
  eng::camera().position = {0, 0, -10};
  eng::Object& 画布 = 界面::画布("Canvas");
  auto& 背景 = 界面::图片(画布, "背景", 界面::中心, {0, 0}, {1920, 1080}, 界面::颜色::背景);
  // The background covers the whole screen whatever its shape.
  画布.add<屏幕比例调整>()->调整宽 = {eng::Ref<eng::UiRect>(背景.object().get<eng::UiRect>())};
  界面::文字(画布, "标题", "钢铁蜂群", 界面::上, {0, -170}, {1400, 180}, 130, 界面::颜色::标题);
  auto& 版本 = 界面::文字(画布, "版本", "", 界面::右下, {-170, 40}, {300, 50}, 30, 界面::颜色::提示,
                          eng::TextAlign::Right);

  eng::Object& 模式面板 = 界面::矩形(画布, "模式选择", 界面::中心, {0, -40}, {1200, 420});
  模式面板.set_active(false);
  auto* 选择 = 模式面板.add<游戏模式选择菜单>();
  for (int i = 0; i < 6; ++i) {
    const 模式按钮& m = kModes[i];
    // Narrow enough to stay clear of the side panels on a 5:3 window (1800 wide at reference height).
    float x = (i % 3 - 1) * 330.0f, y = i < 3 ? 110.0f : -110.0f;
    eng::Object& 按钮 = 界面::按钮(模式面板, std::string("模式") + std::to_string(m.按钮), m.文字, 界面::中心,
                                    {x, y + 15}, {300, 170}, [选择, n = m.按钮] { 选择->按钮_选择模式(n); },
                                    界面::颜色::按钮, 44)
                            .object();
    界面::文字(按钮, "说明", m.说明, 界面::下, {0, 30}, {290, 40}, 26, eng::Color{0.85f, 0.9f, 1, 0.85f});
  }
  模式面板.set_active(true);

  界面::文字(画布, "音量标签", "主音量", 界面::下, {-420, 150}, {200, 50}, 32, 界面::颜色::提示,
             eng::TextAlign::Right);
  auto& 音量 = 界面::滑块(画布, "音量", 界面::下, {-110, 150}, {360, 36}, 游戏设置::主音量, nullptr);
  // Every setting, as in the pause menu (Escape opens it too); the panel is built last, over the rest.
  界面::按钮(画布, "设置", "设置", 界面::下, {178, 150}, {140, 70}, [] {
    if (eng::Object* o = eng::engine().find("Canvas/设置菜单"))
      if (auto* s = o->get<设置菜单>()) s->打开UI();
  }, 界面::颜色::按钮_次要, 32);
  界面::按钮(画布, "退出", "退出游戏", 界面::下, {400, 150}, {240, 70}, [] { 游戏设置::退出游戏(); },
             界面::颜色::按钮_次要, 32);

  界面::按钮(画布, "个人战绩", "个人战绩", 界面::下, {680, 150}, {240, 70}, 打开个人战绩, 界面::颜色::按钮_次要, 32);
  // Above the personal records: what this device has earned.
  界面::按钮(画布, "成就", "成就", 界面::下, {680, 240}, {240, 70}, 打开成就面板, 界面::颜色::按钮_次要, 32);
  // The online corner: announcement, connection state, leaderboard, sponsors, feedback.
  放置在线面板(画布, 打开排行榜);

  // The manual's and the about panel's buttons lie on the menu, so they come
  // before the panels that cover it.
  放置说明书(画布);
  放置关于面板(画布);
  // A mode button opens the vehicle panels (drawn over the menu); their start
  // button begins the run.
  放置选择机型面板(画布);
  放置排行榜(画布);
  放置个人战绩(画布);
  放置成就面板(画布);
  放置设置菜单(画布, false);
  // Server notices and messages show over the menu too.
  放置弹出面板(画布);

  eng::Object& 菜单 = eng::create("主菜单");
  菜单.set_active(false);
  auto* m = 菜单.add<主菜单>();
  m->版本文字 = 版本.object().ref();
  m->音量滑块 = 音量.object().ref();
  菜单.set_active(true);
}

}  // namespace

void define_main_menu_scene() { eng::define_scene(1, "主菜单", 建造主菜单); }

}  // namespace content
