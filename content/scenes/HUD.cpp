#include "content/scenes/HUD.h"

#include "content/scenes/道具显示.h"
#include "content/scenes/宝箱面板.h"
#include "content/scenes/技能栏.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/炮台名称显示.h"
#include "game/ui/玩家状态显示.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

constexpr eng::Color k底色{0.04f, 0.05f, 0.06f, 0.6f};
constexpr eng::Color k槽色{0.16f, 0.17f, 0.20f, 0.9f};
constexpr eng::Color k生命色{0.86f, 0.22f, 0.20f, 1};
constexpr eng::Color k能量色{0.10f, 0.78f, 0.90f, 1};
constexpr eng::Color k材料色{1.0f, 0.84f, 0.35f, 1};

// The block is read at a glance in a fight: large figures, one row per number.
constexpr float kLabelX = 45;   // centre of the row names
constexpr float kBarX = 255;    // centre of the bars
constexpr eng::Vec2 kBar{320, 40};
constexpr float kRow = 50;
constexpr int kFont = 32;
constexpr int kSmallFont = 28;

/// The child of 父 named 名称, or a new one filling it.
eng::Object& 全屏层(eng::Object& 父, const char* 名称) {
  for (const auto& ch : 父.children())
    if (eng::Object* o = ch.get(); o && !o->destroyed_pending() && o->name == 名称) return *o;
  eng::Object& o = eng::create(名称, &父);
  o.add<eng::UiRect>()->stretch();
  return o;
}

/// A HUD image: information only, never a pointer target.
eng::UiImage& 图(eng::Object& 父, const std::string& 名称, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                 eng::Color c) {
  eng::UiImage& img = 界面::图片(父, 名称, anchor, pos, size, c);
  img.raycast_target = false;
  return img;
}

eng::UiImage& 铺满(eng::Object& 父, const std::string& 名称, eng::Color c) {
  eng::UiImage& img = 图(父, 名称, 界面::中心, {0, 0}, {0, 0}, c);
  img.object().get<eng::UiRect>()->stretch();
  return img;
}

void 行名(eng::Object& 块, const char* 名称, const char* 文字, int 行) {
  界面::文字(块, 名称, 文字, 界面::左上, {kLabelX, -35 - kRow * 行}, {70, 40}, kSmallFont, 界面::颜色::提示);
}

/// A bar row: "<名称>" holds the background, the fill image 条名 and its number "Text".
eng::Object& 条(eng::Object& 块, const char* 名称, const char* 条名, int 行, eng::Color c, eng::UiImage*& fill,
               float 高 = kBar.y) {
  eng::Object& row = 界面::矩形(块, 名称, 界面::左上, {kBarX, -35 - kRow * 行}, {kBar.x, 高});
  铺满(row, "底", k槽色);
  fill = &铺满(row, 条名, c);
  fill->fill = eng::UiImage::Fill::Horizontal;
  fill->fill_amount = 0;
  return row;
}

}  // namespace

void 放置HUD(eng::Object& 画布) {
  eng::Object& 状态 = 全屏层(全屏层(画布, "UI"), "状态显示");

  // Creature icons first, so the status block draws over an icon pinned beside it.
  全屏层(状态, "生物图标显示");

  // The status block: top left, below the mode bar (90 high) and clear of the
  // message line, which is centred; the touch sticks are at the bottom corners.
  eng::Object& 块 = 界面::矩形(状态, "玩家状态", 界面::左上, {290, -215}, {540, 230});
  图(块, "背景", 界面::中心, {0, 0}, {540, 230}, k底色);
  auto* 显示 = 块.add<玩家状态显示>();

  eng::UiImage* fill = nullptr;
  行名(块, "生命标签", "生命", 0);
  eng::Object& 生命 = 条(块, "生命条", "血量", 0, k生命色, fill);
  显示->血量 = fill;
  显示->血量text = &界面::文字(生命, "Text", "0 / 0", 界面::中心, {0, 0}, kBar, kSmallFont);

  行名(块, "能量标签", "能量", 1);
  eng::Object& 能量 = 条(块, "能量条", "能量", 1, k能量色, fill);
  显示->能量 = fill;
  显示->能量text = &界面::文字(能量, "Text", "0 / 0", 界面::中心, {0, 0}, kBar, kSmallFont);
  显示->能量生成 = &界面::文字(能量, "能量生成", "+0", 界面::右, {60, 0}, {100, 40}, kSmallFont, k能量色,
                              eng::TextAlign::Left);

  行名(块, "材料标签", "材料", 2);
  显示->材料 = &界面::文字(块, "材料", "0", 界面::左上, {kBarX, -35 - kRow * 2}, kBar, kFont, k材料色,
                          eng::TextAlign::Left);

  行名(块, "威胁标签", "威胁", 3);
  条(块, "威胁条", "威胁", 3, eng::Color{1, 1, 1, 1}, fill, 24);
  显示->威胁 = fill;
  显示->难度 = &界面::文字(块, "难度", "1级", 界面::左上, {kBarX + kBar.x / 2 + 60, -35 - kRow * 3}, {100, 40},
                          kFont, eng::Color{1, 1, 1, 1}, eng::TextAlign::Left);

  // The turret name label of management mode, waiting off screen; it stands on its turret.
  eng::Object& 名称 = 界面::矩形(状态, "炮台名称显示", 界面::中心, {0, 0}, {360, 56});
  名称.get<eng::UiRect>()->pivot = {0.5f, 0};
  图(名称, "背景", 界面::中心, {0, 0}, {360, 56}, k底色);
  界面::文字(名称, "Text", "", 界面::中心, {0, 0}, {360, 56}, kFont, 界面::颜色::标题);
  名称.add<炮台名称显示>();

  放置技能栏(状态);

  // The slot bar, the item bar of the management panel and the item codex.
  放置道具显示(画布);
  放置宝箱与抽奖机面板(画布);
}

}  // namespace content
