#include "content/scenes/道具显示.h"

#include <string>

#include "content/templates/被动道具.h"
#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/items/道具基础.h"
#include "game/ui/UI管理.h"
#include "game/ui/下道具.h"
#include "game/ui/左道具.h"
#include "game/ui/界面构建.h"

namespace content {
namespace {

using namespace 界面;

constexpr eng::Color k底色{0.04f, 0.05f, 0.06f, 0.6f};
constexpr eng::Color k格色{0.16f, 0.17f, 0.20f, 1};
// Opaque: the tooltip is read over the battlefield.
constexpr eng::Color k说明底色{0.10f, 0.11f, 0.14f, 1};
constexpr eng::Color k边框色{0.45f, 0.48f, 0.55f, 1};
constexpr eng::Color k材料色{1.0f, 0.84f, 0.35f, 1};

eng::Object& 层(eng::Object& 父, const char* 名称) {
  for (const auto& ch : 父.children())
    if (eng::Object* o = ch.get(); o && !o->destroyed_pending() && o->name == 名称) return *o;
  eng::Object& o = eng::create(名称, &父);
  o.add<eng::UiRect>()->stretch();
  return o;
}

eng::UiImage& 底图(eng::Object& 父, const std::string& 名称, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                   eng::Color c) {
  eng::UiImage& img = 图片(父, 名称, anchor, pos, size, c);
  img.raycast_target = false;
  return img;
}

// ---- the item bar (management panel) ----

// In the management panel's right column, under its two tabs, where the column
// shows when neither the merge menu nor the shop is open (the panel hides the
// bar while one is): the column is 660 wide, 10 from the right edge, and the
// bar spans 600 of its 880 height, below the tabs.
constexpr eng::Vec2 k栏中心{-(10 + 330), -(100 + 400)};  // from the top right, as the column
constexpr eng::Vec2 k栏尺寸{600, 520};

void 道具栏(eng::Object& 界, eng::Object& 画布) {
  eng::Object& 显示 = 层(界, "道具显示");
  底图(显示, "背景", 右上, k栏中心, {k栏尺寸.x + 40, k栏尺寸.y + 80}, k底色);
  const float 顶 = k栏中心.y + k栏尺寸.y / 2;
  文字(显示, "标题", "持有道具", 右上, {k栏中心.x - k栏尺寸.x / 2 + 80, 顶 + 10}, {160, 44}, 30, 颜色::标题,
       eng::TextAlign::Left);
  eng::Ref<eng::Object> 图鉴 = 画布.find_child("道具图鉴") ? 画布.find_child("道具图鉴")->ref() : eng::Ref<eng::Object>{};
  按钮(显示, "道具图鉴按钮", "道具图鉴", 右上, {k栏中心.x + k栏尺寸.x / 2 - 90, 顶 + 10}, {180, 46}, [图鉴] {
    // From management mode straight into the codex; Escape closes it like any panel.
    UI管理::关闭UI界面();
    eng::Object* p = 图鉴.get();
    UI管理::打开UI界面(p);
    if (左道具* 表 = p ? p->get<左道具>() : nullptr) 表->显示();
  }, 颜色::按钮_次要, 26);

  eng::Object& 栏 = 矩形(显示, "被动道具", 右上, {k栏中心.x, k栏中心.y - 30}, {k栏尺寸.x, k栏尺寸.y - 60});
  auto* 格 = 栏.add<eng::UiLayout>();
  格->kind = eng::LayoutKind::Grid;
  格->cell_size = {k道具格尺寸, k道具格尺寸};
  格->spacing = {8, 8};

  // The tooltip: its pivot lies above its top edge, so placed on an item it opens just below it.
  eng::Object& 说明 = 矩形(显示, "道具说明", 左上, {0, 0}, {540, 240});
  说明.get<eng::UiRect>()->pivot = {0.5f, 1.25f};
  说明.add<eng::UiImage>()->color = k边框色;
  底图(说明, "底", 中心, {0, 0}, {534, 234}, k说明底色);
  文字(说明, "名称", "", 上, {0, -34}, {500, 48}, 36, 颜色::标题);
  auto& 描述 = 文字(说明, "描述", "", 上, {0, -140}, {500, 150}, 28, 颜色::文字, eng::TextAlign::Left);
  描述.wrap = true;
  描述.valign = eng::TextVAlign::Top;
  说明.get<eng::UiImage>()->raycast_target = false;
  说明.set_local_position(道具基础::隐藏位置);
}

// ---- the slot bar (always on the HUD) ----

constexpr int k格子数 = 4;
// Narrow enough for the gap between the management panel's columns on a 5:3 screen.
constexpr eng::Vec2 k格尺寸{110, 124};
// Centred in that gap, as the vehicle switcher above it.
constexpr float k栏X = -40;

void 下道具栏(eng::Object& 状态) {
  const float 宽 = k格子数 * k格尺寸.x + (k格子数 - 1) * 12;
  // Above the management panel's bottom bar (90 high).
  底图(状态, "下道具背景", 下, {k栏X, 172}, {宽 + 24, k格尺寸.y + 20}, k底色);
  文字(状态, "下道具标题", "炮台栏", 下, {k栏X - 宽 / 2 + 50, 172 + k格尺寸.y / 2 + 30}, {120, 36}, 26, 颜色::提示,
       eng::TextAlign::Left);
  eng::Object& 栏 = 矩形(状态, "下道具", 下, {k栏X, 172}, {宽, k格尺寸.y});
  auto* 行 = 栏.add<eng::UiLayout>();
  行->kind = eng::LayoutKind::Horizontal;
  行->spacing = {12, 0};
  for (int i = 0; i < k格子数; ++i) {
    eng::UiImage& 格 = 图片(栏, "0", 中心, {0, 0}, k格尺寸, k格色);
    格.object().add<eng::UiButton>();
    底图(格.object(), "Image", 上, {0, -44}, {64, 64}, {1, 1, 1, 1});
    文字(格.object(), "Text", "", 左上, {34, -18}, {64, 30}, 24, 颜色::标题, eng::TextAlign::Left);
    文字(格.object(), "名称显示", "", 下, {0, 20}, {k格尺寸.x - 8, 32}, 24, 颜色::文字);
  }
  栏.add<下道具>();
}

// ---- the codex panel ----

constexpr eng::Vec2 k图鉴尺寸{1780, 1000};
constexpr eng::Vec2 k条目尺寸{424, 136};

void 道具图鉴(eng::Object& 画布) {
  eng::Object& 面板 = 矩形(画布, "道具图鉴", 中心, {0, 0}, k图鉴尺寸);
  面板.set_active(false);
  eng::Color 底色 = 颜色::面板;
  底色.a = 1;
  面板.add<eng::UiImage>()->color = 底色;
  文字(面板, "标题", "道具图鉴", 上, {0, -50}, {600, 70}, 48, 颜色::标题);
  文字(面板, "提示", "已拾取过的道具可免费领取一个  ·  Esc 关闭", 上, {0, -108}, {1200, 40}, 28, 颜色::提示);

  eng::Object& 列表 = 矩形(面板, "列表", 上, {0, -150 - 398}, {4 * k条目尺寸.x + 3 * 12, 5 * k条目尺寸.y + 4 * 12});
  auto* 格 = 列表.add<eng::UiLayout>();
  格->kind = eng::LayoutKind::Grid;
  格->cell_size = k条目尺寸;
  格->spacing = {12, 12};
  格->columns = 4;
  // The entry pattern: the first child of the list.
  eng::UiImage& 条 = 图片(列表, "0", 中心, {0, 0}, k条目尺寸, eng::Color{0.18f, 0.20f, 0.24f, 1});
  条.object().add<eng::UiButton>();
  底图(条.object(), "图标底", 左, {68, 0}, {112, 112}, eng::Color{0.30f, 0.32f, 0.38f, 1});
  底图(条.object(), "Image", 左, {68, 0}, {100, 100}, {1, 1, 1, 1});
  文字(条.object(), "名称", "", 左上, {146 + 130, -30}, {260, 40}, 30, 颜色::标题, eng::TextAlign::Left);
  auto& 描述 = 文字(条.object(), "描述", "", 左上, {146 + 130, -76}, {260, 52}, 24, 颜色::文字, eng::TextAlign::Left);
  描述.wrap = true;
  文字(条.object(), "价格", "", 左下, {146 + 130, 22}, {260, 34}, 26, k材料色, eng::TextAlign::Left);

  auto* 图鉴 = 面板.add<左道具>();
  图鉴->列表 = 列表.ref();
  eng::Ref<左道具> r(图鉴);
  按钮(面板, "上一页", "上一页", 下, {-420, 60}, {240, 76}, [r] {
    if (左道具* p = r.get()) p->翻页(-1);
  }, 颜色::按钮_次要, 30);
  图鉴->页码 = 文字(面板, "页码", "1 / 1", 下, {-180, 60}, {200, 60}, 32, 颜色::文字).object().ref();
  按钮(面板, "下一页", "下一页", 下, {60, 60}, {240, 76}, [r] {
    if (左道具* p = r.get()) p->翻页(1);
  }, 颜色::按钮_次要, 30);
  按钮(面板, "关闭", "关闭", 下, {420, 60}, {240, 76}, [] { UI管理::关闭UI界面(); }, 颜色::按钮, 30);

  auto* anim = 面板.add<eng::Animator>();
  anim->update_mode = eng::Animator::UpdateMode::Unscaled;
  anim->set_controller<eng::PanelController>();
  面板.set_active(true);
}

}  // namespace

void 放置道具显示(eng::Object& 画布) {
  eng::Object& ui = 层(画布, "UI");
  下道具栏(层(ui, "状态显示"));
  道具图鉴(画布);
  道具栏(层(ui, "界面"), 画布);
}

}  // namespace content
