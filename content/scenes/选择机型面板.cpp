#include "content/scenes/选择机型面板.h"

#include <string>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/界面构建.h"
#include "game/ui/选择机型.h"
#include "game/ui/选择机型皮肤.h"

namespace content {
namespace {

using namespace 界面;

/// A horizontal or vertical list container whose children are placed by a layout.
eng::Object& 列表(eng::Object& parent, const char* name, eng::Vec2 pos, eng::Vec2 size, eng::LayoutKind kind,
                  float spacing) {
  eng::Object& o = 矩形(parent, name, 中心, pos, size);
  auto* l = o.add<eng::UiLayout>();
  l->kind = kind;
  // The same gap goes on both axes, so one parameter serves vertical, horizontal and grid lists.
  l->spacing = {spacing, spacing};
  l->align = eng::LayoutAlign::Center;
  return o;
}

/// A vehicle row: button with the name, icon, lock marker and selection marker.
void 车辆行(eng::Object& 列表, eng::Vec2 size) {
  eng::Object& r = 按钮(列表, "行", "", 中心, {0, 0}, size, nullptr, 颜色::按钮_次要, 28).object();
  if (eng::Object* t = r.find_child("Text")) eng::destroy(t);
  eng::Object& n = 矩形(r, "名称", 下, {0, 30}, {size.x - 10, 44});
  文字(n, "Text", "", 中心, {0, 0}, {size.x - 10, 44}, 28);
  auto& img = 图片(r, "Image", 中心, {0, 20}, {size.x - 40, size.y - 110}, {1, 1, 1, 1});
  img.raycast_target = false;
  // The vehicles' pictures are square icons: fitted, not stretched to the row.
  img.preserve_aspect = true;
  img.sprite_size = {1, 1};
  eng::Object& lock = 图片(r, "锁定", 右上, {-28, -28}, {40, 40}, {0.9f, 0.25f, 0.2f, 1}).object();
  文字(lock, "Text", "锁", 中心, {0, 0}, {40, 40}, 24);
  lock.set_active(false);
  eng::Object& sel = 图片(r, "选中显示", 下, {0, 4}, {size.x - 10, 6}, 颜色::标题).object();
  sel.set_active(false);
}

/// A stat bar: label, fill and value.
eng::Object& 属性条(eng::Object& parent, const char* name, const char* label, float y) {
  eng::Object& o = 矩形(parent, name, 中心, {300, y}, {640, 44});
  文字(o, "标签", label, 左, {60, 0}, {120, 44}, 26, 颜色::提示, eng::TextAlign::Left);
  图片(o, "底", 中心, {40, 0}, {360, 18}, {0.2f, 0.22f, 0.26f, 1});
  auto& fill = 图片(o, "进度", 中心, {40, 0}, {360, 18}, 颜色::按钮);
  fill.fill = eng::UiImage::Fill::Horizontal;
  fill.fill_amount = 0;
  文字(o, "Text", "", 右, {-50, 0}, {100, 44}, 26, 颜色::文字, eng::TextAlign::Right);
  return o;
}

/// The root carrying a panel component: always active; its child "面板" is what shows.
eng::Object& 面板根(eng::Object& canvas, const char* name, eng::Object*& 面板) {
  eng::Object& root = 矩形(canvas, name, 中心, {0, 0}, {1920, 1080});
  root.set_active(false);
  root.add<eng::Animator>();
  // Modal over the menu: a dark layer far beyond the screen, then the opaque box.
  面板 = &图片(root, "面板", 中心, {0, 0}, {1700, 900}, eng::Color{0, 0, 0, 0}).object();
  图片(*面板, "遮罩", 中心, {0, 0}, {8000, 8000}, eng::Color{0, 0, 0, 0.6f});
  图片(*面板, "底", 中心, {0, 0}, {1700, 900}, 颜色::面板).raycast_target = false;
  面板->set_active(false);
  return root;
}

}  // namespace

void 放置选择机型面板(eng::Object& canvas) {
  // The confirmation shown for a locked vehicle, above both panels (built last).
  eng::Object* 未解锁 = nullptr;

  // Variant panel.
  eng::Object* 皮肤面板 = nullptr;
  eng::Object& 皮肤根 = 面板根(canvas, "选择机型皮肤", 皮肤面板);
  auto* 皮肤 = 皮肤根.add<选择机型皮肤>();
  皮肤->anim = eng::Ref<eng::Animator>(皮肤根.get<eng::Animator>());
  皮肤->面板 = 皮肤面板->ref();
  皮肤->武器槽数据 = {
      {配件部位::通用, "Texture/UI/武器槽/通用", {0.8f, 0.8f, 0.8f, 1}},
      {配件部位::攻击A, "Texture/UI/武器槽/攻击A", {0.95f, 0.4f, 0.3f, 1}},
      {配件部位::支援, "Texture/UI/武器槽/支援", {0.35f, 0.6f, 0.95f, 1}},
      {配件部位::功能, "Texture/UI/武器槽/功能", {0.95f, 0.8f, 0.3f, 1}},
      {配件部位::医疗, "Texture/UI/武器槽/医疗", {0.35f, 0.9f, 0.45f, 1}},
  };

  {
    eng::Object& p = *皮肤面板;
    eng::Object& rows = 列表(p, "列表", {-560, 0}, {300, 760}, eng::LayoutKind::Vertical, 16);
    车辆行(rows, {280, 220});
    皮肤->列表 = rows.ref();
    皮肤->名称 = eng::Ref<eng::UiText>(&文字(p, "名称", "", 中心, {-80, 370}, {560, 70}, 48, 颜色::标题));
    // The square picture stands left of the figures, clear of their labels.
    皮肤->图标 = eng::Ref<eng::UiImage>(&图片(p, "图标", 中心, {-250, 170}, {290, 290}, {1, 1, 1, 1}));
    皮肤->描述 = eng::Ref<eng::UiText>(
        &文字(p, "描述", "", 中心, {-200, -150}, {330, 220}, 24, 颜色::提示, eng::TextAlign::Left));
    皮肤->描述->wrap = true;  // long descriptions break inside their box
    皮肤->描述->valign = eng::TextVAlign::Top;
    皮肤->生命 = 属性条(p, "生命", "生命", 330).ref();
    皮肤->能量 = 属性条(p, "能量", "能量", 270).ref();
    皮肤->能量生成 = 属性条(p, "能量生成", "能量生成", 210).ref();
    皮肤->移速 = 属性条(p, "移速", "移速", 150).ref();
    皮肤->攻击 = 属性条(p, "攻击", "攻击", 90).ref();
    eng::Object& 技能 = 矩形(p, "技能", 中心, {300, -10}, {640, 100});
    文字(技能, "标签", "技能", 左上, {60, -12}, {120, 28}, 24, 颜色::提示, eng::TextAlign::Left);
    图片(技能, "图标", 左, {40, -14}, {56, 56}, {1, 1, 1, 0.15f});  // faint until the vehicle's skill has an icon
    auto& 技能描述 = 文字(技能, "描述", "", 中心, {40, -6}, {540, 88}, 22, 颜色::文字, eng::TextAlign::Left);
    技能描述.wrap = true;
    技能描述.valign = eng::TextVAlign::Top;
    皮肤->技能 = 技能.ref();
    eng::Object& 炮台 = 列表(p, "炮台列表", {300, -200}, {640, 260}, eng::LayoutKind::Grid, 10);
    炮台.get<eng::UiLayout>()->cell_size = {200, 70};
    eng::Object& 炮台行 = 图片(炮台, "行", 中心, {0, 0}, {200, 70}, {0.18f, 0.2f, 0.24f, 1}).object();
    图片(炮台行, "图标", 左, {35, 0}, {50, 50}, {1, 1, 1, 1});
    文字(炮台行, "名称", "", 中心, {10, 12}, {100, 34}, 22);
    文字(炮台行, "Text", "", 中心, {10, -16}, {100, 30}, 22, 颜色::标题);
    eng::Object& 自瞄 = 文字(炮台行, "自瞄", "自瞄", 右, {-30, 0}, {60, 30}, 20, 颜色::按钮).object();
    自瞄.set_active(false);
    皮肤->炮台列表 = 炮台.ref();
    按钮(p, "开始游戏", "开始游戏", 下, {600, 60}, {300, 80}, [] {
      if (选择机型皮肤* s = 选择机型皮肤::脚本.get()) s->开始游戏();
    });
    按钮(p, "返回", "返回", 下, {260, 60}, {240, 80}, [] {
      if (选择机型皮肤* s = 选择机型皮肤::脚本.get()) s->按钮_返回();
    }, 颜色::按钮_次要, 32);
  }

  // Base-vehicle panel.
  eng::Object* 机型面板 = nullptr;
  eng::Object& 机型根 = 面板根(canvas, "选择机型", 机型面板);
  auto* 机型 = 机型根.add<加载与选择机型>();
  机型->anim = eng::Ref<eng::Animator>(机型根.get<eng::Animator>());
  机型->面板 = 机型面板->ref();
  机型->选择皮肤 = eng::Ref<选择机型皮肤>(皮肤);
  {
    eng::Object& p = *机型面板;
    文字(p, "标题", "选择载具", 上, {0, -70}, {800, 80}, 56, 颜色::标题);
    eng::Object& rows = 列表(p, "列表", {0, 20}, {1640, 320}, eng::LayoutKind::Horizontal, 12);
    车辆行(rows, {220, 300});
    机型->列表 = rows.ref();
    按钮(p, "返回", "返回", 下, {0, 70}, {240, 80}, [] {
      if (加载与选择机型* s = 加载与选择机型::脚本.get()) s->按钮_返回();
    }, 颜色::按钮_次要, 32);
  }

  // The variant panel opens over the base panel: draw it after.
  皮肤根.set_sibling_index(canvas.child_count());

  // Locked-vehicle panel, shared by both.
  // Modal: a dark layer far beyond the screen takes the clicks beside the box.
  未解锁 = &矩形(canvas, "载具未解锁", 中心, {0, 0}, {800, 360});
  图片(*未解锁, "遮罩", 中心, {0, 0}, {8000, 8000}, {0, 0, 0, 0.6f});
  图片(*未解锁, "底", 中心, {0, 0}, {800, 360}, {0.1f, 0.1f, 0.13f, 1});
  文字(*未解锁, "标题", "载具未解锁", 上, {0, -50}, {700, 70}, 44, 颜色::标题);
  文字(*未解锁, "内容", "", 中心, {0, 10}, {700, 140}, 28);
  按钮(*未解锁, "确定", "确定", 下, {0, 60}, {220, 70}, [o = 未解锁->ref()] {
    if (eng::Object* x = o.get()) x->set_active(false);
  });
  未解锁->set_active(false);
  皮肤->未解锁面板 = 未解锁->ref();
  机型->未解锁面板 = 未解锁->ref();

  // The panels register themselves (and the slot icons) once their settings are in place.
  皮肤根.set_active(true);
  机型根.set_active(true);
}

}  // namespace content
