/*
 * Builds a hidden full-screen panel on a canvas of its own, showing the game's version, the icon
 * credits and a row of sample icons. The menu's button and the panel's close button only switch
 * its root object on and off, through a shared reference set while building.
 */
#include "content/scenes/关于面板.h"

#include <iterator>

#include "engine/core/ui_widgets.h"
#include "game/core/游戏设置.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

using namespace 界面;

constexpr eng::Color k面板底{0.11f, 0.12f, 0.16f, 1};

// A few icons of every kind, to show whose art they are.
constexpr const char* k示例图标[] = {
    "Texture/UI/炮台图片/2",      "Texture/UI/炮台图片/21",   "Texture/UI/炮台图片/1001", "Texture/UI/道具图片/10001",
    "Texture/UI/道具图片/10213", "Texture/UI/道具图片/10501", "Texture/UI/宝箱/普通",     "Texture/UI/宝箱/传说",
};

// The panel's root, set by 放置关于面板; until then 打开关于面板 does nothing.
eng::Ref<eng::Object> g面板;

}  // namespace

// Built on the first call and kept, so the returned reference stays valid.
const std::vector<std::string>& 图标署名() {
  static const std::vector<std::string> 行 = {
      "图标: Game Icons (game-icons.net), 作者 GameIcons 及其贡献者",
      "取自 npm 包 @iconify-json/game-icons 1.2.4",
      "依 CC BY 3.0 许可使用: creativecommons.org/licenses/by/3.0/",
      "图标经重新着色, 并按稀有度配以底色",
      "许可全文: content/Texture/UI/LICENSE-game-icons.txt",
  };
  return 行;
}

void 放置关于面板(eng::Object& 画布) {
  eng::Object& 关于画布 = 界面::画布("关于画布", 20);
  // Like the manual, the panel covers the menu and takes every click while open.
  eng::Object& 根 = 矩形(关于画布, "关于", 中心, {0, 0}, {0, 0});
  根.get<eng::UiRect>()->stretch();
  根.add<eng::UiImage>()->color = eng::Color{0, 0, 0, 0.6f};
  根.set_active(false);
  eng::Object& 面板 = 图片(根, "面板", 中心, {0, 0}, {1200, 800}, k面板底).object();
  文字(面板, "标题", "关于", 上, {0, -60}, {600, 80}, 56, 颜色::标题);
  文字(面板, "游戏", "钢铁蜂群  版本 " + 游戏设置::当前版本, 上, {0, -150}, {1000, 50}, 34);
  图片(面板, "分隔", 上, {0, -195}, {1080, 3}, eng::Color{1, 0.84f, 0.35f, 0.4f}).raycast_target = false;

  // The five credit lines stand at -250, -302, -354, -406 and -458; only the first matches the
  // start value and gets the text colour.
  float y = -250;
  for (const std::string& 行 : 图标署名()) {
    文字(面板, "署名", 行, 上, {0, y}, {1080, 44}, 28, y == -250 ? 颜色::文字 : 颜色::提示);
    y -= 52;
  }

  // The row is exactly as wide as its icons, so it sits centred under the text.
  constexpr float k图标 = 96, k间距 = 24;
  // Eight icons give 8 × 120 - 24 = 936, as no gap follows the last.
  constexpr float k行宽 = std::size(k示例图标) * (k图标 + k间距) - k间距;
  eng::Object& 示例 = 矩形(面板, "示例", 下, {0, 230}, {k行宽, k图标});
  auto* 排 = 示例.add<eng::UiLayout>();
  排->kind = eng::LayoutKind::Horizontal;
  排->spacing = {k间距, 0};
  for (const char* p : k示例图标) {
    eng::UiImage& i = 图片(示例, "图标", 中心, {0, 0}, {k图标, k图标}, eng::Color{1, 1, 1, 1});
    i.sprite = p;
    i.raycast_target = false;
  }

  // The button keeps a reference it can test, so a click after the panel is gone does nothing.
  eng::Ref<eng::Object> self = 根.ref();
  按钮(面板, "关闭", "关闭", 下, {0, 80}, {200, 70}, [self] {
    if (eng::Object* o = self.get()) o->set_active(false);
  }, 颜色::按钮_次要, 30);
  g面板 = self;

  // Placed on the menu's canvas, since a button under the hidden root could not open it.
  按钮(画布, "关于", "关于", 左下, {380, 150}, {140, 70}, 打开关于面板, 颜色::按钮_次要, 32);
}

void 打开关于面板() {
  if (eng::Object* o = g面板.get()) o->set_active(true);
}

}  // namespace content
