#include "content/scenes/技能栏.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/ui_controls.h"
#include "engine/core/ui_widgets.h"
#include "game/player/技能按钮.h"
#include "game/player/技能列表.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

constexpr float k格 = 100;
constexpr float k间距 = 8;
constexpr eng::Color k底色{0.10f, 0.11f, 0.14f, 0.85f};
constexpr eng::Color k冷却色{0, 0, 0, 0.6f};
constexpr eng::Color k能量色{0.10f, 0.78f, 0.90f, 1};

eng::UiImage& 图(eng::Object& 父, const std::string& 名称, eng::Vec2 pos, eng::Vec2 size, eng::Color c) {
  eng::UiImage& img = 界面::图片(父, 名称, 界面::中心, pos, size, c);
  img.raycast_target = false;
  return img;
}

/// The button template: the frame takes the press; the parts draw over it in order, the
/// texts last so that no fill covers them.
eng::Object& 按键样式(eng::Object& 栏) {
  eng::Object& o = 界面::矩形(栏, "技能按键", 界面::中心, {0, 0}, {k格, k格});
  o.add<eng::UiImage>()->color = k底色;
  auto* 按 = o.add<eng::UiButton>();
  auto* b = o.add<技能按钮>();
  b->按钮 = 按;
  // Small and faint: the key, cost and seconds stay readable over it.
  b->image显示技能图片 = &图(o, "图标", {0, 2}, {44, 44}, {0.55f, 0.75f, 0.95f, 0.35f});
  auto& 冷却 = 图(o, "冷却", {0, 0}, {k格, k格}, k冷却色);
  冷却.fill = eng::UiImage::Fill::Radial360;
  冷却.fill_amount = 0;
  b->image冷却图片 = &冷却;
  eng::UiImage& 持续 = 图(o, "持续显示", {0, 0}, {k格, k格}, {0.3f, 0.9f, 1, 0.3f});
  b->持续显示 = 持续.object().ref();
  eng::UiImage& 充能底 = 图(o, "充能背景", {0, -46}, {92, 6}, {0.2f, 0.2f, 0.24f, 1});
  b->充能背景 = 充能底.object().ref();
  eng::UiImage& 充能 = 图(o, "充能进度", {0, -46}, {92, 6}, k能量色);
  充能.fill = eng::UiImage::Fill::Horizontal;
  充能.fill_amount = 0;
  b->image充能进度 = &充能;
  b->text按键显示 = &界面::文字(o, "按键", "", 界面::中心, {-16, 34}, {62, 24}, 20, 界面::颜色::提示,
                               eng::TextAlign::Left);
  b->text充能层数 = &界面::文字(o, "充能层数", "", 界面::中心, {34, 34}, {26, 24}, 20, 界面::颜色::标题,
                               eng::TextAlign::Right);
  b->text冷却时间显示 = &界面::文字(o, "冷却时间", "", 界面::中心, {0, 2}, {96, 36}, 32);
  b->消耗 = &界面::文字(o, "消耗", "", 界面::中心, {0, -30}, {96, 22}, 18, k能量色);
  o.set_active(false);
  return o;
}

/// One layout: n slots in rows of `每行` from the anchor corner.
eng::Object& 布局(eng::Object& 栏, const char* 名称, eng::Vec2 anchor, eng::Vec2 中心, int 每行, int n) {
  const int 行数 = (n + 每行 - 1) / 每行;
  const eng::Vec2 尺寸{每行 * k格 + (每行 - 1) * k间距, 行数 * k格 + (行数 - 1) * k间距};
  eng::Object& l = 界面::矩形(栏, 名称, anchor, 中心, 尺寸);
  for (int i = 0; i < n; ++i) {
    // Button 0 (the vehicle's) at the top left, the others reading on from it.
    const int 行 = i / 每行, 列 = i % 每行;
    const eng::Vec2 p{-尺寸.x / 2 + k格 / 2 + 列 * (k格 + k间距), 尺寸.y / 2 - k格 / 2 - 行 * (k格 + k间距)};
    界面::矩形(l, std::to_string(i), 界面::中心, p, {k格, k格});
  }
  return l;
}

}  // namespace

void 放置技能栏(eng::Object& 状态) {
  eng::Object& 栏 = eng::create("技能栏", &状态);
  栏.add<eng::UiRect>()->stretch();
  栏.set_active(false);
  // Bottom right: right of the slot bar, below the item column of the management view.
  布局(栏, "列表_PC", 界面::右下, {-(30 + 2.5f * k格 + 2 * k间距), 20 + k格 + k间距 / 2}, 5, 10);
  // Touch: two columns at the right edge, above the right stick.
  布局(栏, "列表_安卓", 界面::右, {-(30 + k格 + k间距 / 2), 120}, 2, 10);
  auto* l = 栏.add<技能列表>();
  l->技能栏 = 栏.ref();
  l->技能按键样式 = 按键样式(栏).ref();
  栏.set_active(true);
}

}  // namespace content
