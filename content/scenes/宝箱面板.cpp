#include "content/scenes/宝箱面板.h"

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/items/宝箱.h"
#include "game/items/抽奖机.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

constexpr eng::Color k底色{0.06f, 0.07f, 0.09f, 0.88f};
constexpr eng::Color k材料色{1.0f, 0.84f, 0.35f, 1};
constexpr eng::Color k格子{0.16f, 0.17f, 0.20f, 1};

eng::Object& 层(eng::Object& 画布) {
  if (eng::Object* ui = 画布.find_child("UI")) return *ui;
  eng::Object& o = eng::create("UI", &画布);
  o.add<eng::UiRect>()->stretch();
  return o;
}

/// A panel standing above the point it is moved to: its pivot is below its bottom edge.
eng::Object& 面板(eng::Object& 父, const char* 名称, eng::Vec2 尺寸) {
  eng::Object& p = 界面::矩形(父, 名称, 界面::左下, {0, 0}, 尺寸);
  p.get<eng::UiRect>()->pivot = {0.5f, -0.35f};
  auto& bg = 界面::图片(p, "背景", 界面::中心, {0, 0}, 尺寸, k底色);
  bg.raycast_target = false;
  return p;
}

/// The open button with its label "描述" over it (the chest writes the key into the label).
void 按钮(eng::Object& p, float y) {
  界面::按钮(p, "按钮", "", 界面::下, {0, y}, {220, 60}, nullptr, 界面::颜色::按钮, 30);
  界面::文字(p, "描述", "", 界面::下, {0, y}, {220, 60}, 30);
}

}  // namespace

void 放置宝箱与抽奖机面板(eng::Object& 画布) {
  eng::Object& ui = 层(画布);

  eng::Object& 宝 = 面板(ui, "宝箱信息UI", {280, 150});
  界面::文字(宝, "标签", "材料", 界面::上, {-70, -35}, {100, 44}, 28, 界面::颜色::提示);
  界面::文字(宝, "花费", "0", 界面::上, {40, -35}, {160, 44}, 34, k材料色, eng::TextAlign::Left);
  按钮(宝, 42);
  宝.set_local_position(宝箱::关闭位置);

  eng::Object& 抽 = 面板(ui, "抽奖机信息UI", {320, 200});
  界面::图片(抽, "需求底", 界面::上, {-80, -60}, {96, 96}, k格子).raycast_target = false;
  界面::图片(抽, "需求", 界面::上, {-80, -60}, {84, 84}, eng::Color{1, 1, 1, 1}).raycast_target = false;
  界面::文字(抽, "箭头", "→", 界面::上, {0, -60}, {60, 60}, 40, 界面::颜色::提示);
  界面::图片(抽, "获得底", 界面::上, {80, -60}, {96, 96}, k格子).raycast_target = false;
  界面::图片(抽, "获得", 界面::上, {80, -60}, {84, 84}, eng::Color{1, 1, 1, 1}).raycast_target = false;
  按钮(抽, 42);
  抽.set_local_position(抽奖机::关闭位置);
}

}  // namespace content
