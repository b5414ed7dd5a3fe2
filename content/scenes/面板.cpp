#include "content/scenes/面板.h"

#include <string>
#include <vector>

#include "content/scenes/管理面板.h"
#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/ui/UI管理.h"
#include "game/ui/确认面板.h"
#include "game/ui/确认面板_带物品显示.h"
#include "game/ui/界面构建.h"
#include "game/ui/设置菜单.h"
#include "game/ui/输入消息面板.h"

namespace content {
namespace {

constexpr eng::Color k遮罩{0, 0, 0, 0.55f};
constexpr eng::Color k输入框{0.92f, 0.93f, 0.95f, 1};

/// The child of 父 named 名称, or a new one filling it.
eng::Object& 全屏层(eng::Object& 父, const char* 名称) {
  for (const auto& ch : 父.children())
    if (eng::Object* o = ch.get(); o && !o->destroyed_pending() && o->name == 名称) return *o;
  eng::Object& o = eng::create(名称, &父);
  o.add<eng::UiRect>()->stretch();
  return o;
}

/// A message window: a dim backdrop over the whole screen that catches the
/// pointer, the window with title and text, OK and cancel. Built inactive
/// with the panel component of type P; the caller finishes and activates it.
template <class P>
P& 消息窗口(eng::Object& 层, const char* 名称, eng::Vec2 窗口大小) {
  eng::Object& 面板 = 界面::图片(层, 名称, 界面::中心, {0, 0}, {1920, 1080}, k遮罩).object();
  面板.set_active(false);
  auto* p = 面板.add<P>();
  eng::Object& 窗口 = 界面::图片(面板, "窗口", 界面::中心, {0, 0}, 窗口大小, 界面::颜色::面板).object();
  p->标题 = 界面::文字(窗口, "标题", "", 界面::上, {0, -60}, {窗口大小.x - 80, 80}, 48, 界面::颜色::标题)
               .object()
               .ref();
  auto& 内容 = 界面::文字(窗口, "内容", "", 界面::上, {0, -150}, {窗口大小.x - 120, 110}, 34);
  内容.wrap = true;
  p->内容 = 内容.object().ref();
  eng::Ref<P> self(p);
  p->确认按钮 = 界面::按钮(窗口, "确认", "确认", 界面::下, {-190, 80}, {300, 90}, [self] {
                   if (P* q = self.get()) q->确认();
                 }).object().ref();
  p->取消按钮 = 界面::按钮(窗口, "取消", "取消", 界面::下, {190, 80}, {300, 90}, [self] {
                   if (P* q = self.get()) q->取消();
                 }, 界面::颜色::按钮_次要).object().ref();
  面板.set_local_position(确认面板::k关闭位置);
  return *p;
}

}  // namespace

eng::Object& 放置游戏内容界面(eng::Object& 画布) {
  eng::Object& ui = 全屏层(画布, "UI");
  // The HUD may already have put the item bar into it.
  eng::Object& 界 = 全屏层(ui, "界面");
  界.set_active(false);
  // The slot markers sit over the vehicle's slots, anywhere on the screen.
  eng::Object& 槽 = eng::create("武器槽显示", &界);
  槽.add<eng::UiRect>()->stretch();
  // The turret names of the shown vehicle, down the right side.
  eng::Object& 名称 = 界面::矩形(界, "已装载炮台名称", 界面::右, {-220, 0}, {400, 700});
  auto* 列 = 名称.add<eng::UiLayout>();
  列->kind = eng::LayoutKind::Vertical;
  列->spacing = {0, 8};
  eng::UiImage& 条 = 界面::图片(界, "标题栏", 界面::下, {0, 45}, {1920, 90}, eng::Color{0.04f, 0.05f, 0.06f, 0.8f});
  条.raycast_target = false;
  界面::文字(界, "提示", "管理模式 · 游戏已暂停 · Tab 返回", 界面::下, {0, 45}, {1200, 70}, 34, 界面::颜色::标题);
  // The weapon list, the vehicle switcher, the merge menu and the shop.
  放置管理面板(界);
  // The item bar's tooltip draws over the panel's other parts.
  if (eng::Object* 道具 = 界.find_child("道具显示")) 道具->set_sibling_index(界.children().size() - 1);
  auto* anim = 界.add<eng::Animator>();
  anim->update_mode = eng::Animator::UpdateMode::Unscaled;
  anim->set_controller<eng::PanelController>();
  界.set_active(true);
  if (UI管理* m = UI管理::脚本.get()) m->游戏内容界面 = 界.ref();
  return 界;
}

eng::Object& 放置弹出面板(eng::Object& 画布) {
  // A canvas of its own, so a message also shows over the death panel.
  eng::Object& 画布层 = 界面::画布("弹出面板", 20, &画布);
  // The panels open at their parent's centre: a canvas root is its bottom-left corner.
  eng::Object& 层 = 界面::矩形(画布层, "居中", 界面::中心, {0, 0}, {1920, 1080});

  确认面板& 确认 = 消息窗口<确认面板>(层, "确认面板", {1000, 480});
  确认.object().set_active(true);

  auto& 物品 = 消息窗口<确认面板_带物品显示>(层, "确认面板_带物品显示", {1100, 640});
  {
    eng::Object& 窗口 = *物品.object().find_child("窗口");
    eng::Object& 区域 = 界面::矩形(窗口, "物品列表区域", 界面::中心, {0, -40}, {1000, 200});
    物品.物品标题 = 界面::文字(区域, "物品标题", "", 界面::上, {0, -25}, {1000, 50}, 30, 界面::颜色::提示)
                       .object()
                       .ref();
    eng::Object& 列表 = 界面::矩形(区域, "物品列表", 界面::下, {0, 70}, {1000, 110});
    auto* 行 = 列表.add<eng::UiLayout>();
    行->kind = eng::LayoutKind::Horizontal;
    行->spacing = {16, 0};
    行->align = eng::LayoutAlign::Center;
    物品.物品列表 = 列表.ref();
    物品.物品列表区域 = 区域.ref();
    区域.set_active(false);
  }
  物品.object().set_active(true);

  auto& 输入 = 消息窗口<输入消息面板>(层, "输入消息面板", {1000, 560});
  {
    eng::Object& 窗口 = *输入.object().find_child("窗口");
    eng::Object& 框 = 界面::图片(窗口, "InputField", 界面::中心, {0, -40}, {800, 80}, k输入框).object();
    auto* f = 框.add<eng::UiInputField>();
    f->font_size = 34;
    f->char_limit = 1000;
    f->placeholder = "请输入…";
    输入.inputField = 框.ref();
  }
  输入.object().set_active(true);
  return 画布层;
}

namespace {

// ---- the settings menu's layout: one row per setting, the run's buttons below ----

constexpr eng::Vec2 k面板{1180, 940};
constexpr float k行高 = 84;
constexpr float k首行 = -170;  // from the top of the panel
constexpr float k标签X = 120;  // centre of the row names, from the left
constexpr float k控件X = 300;  // left edge of the controls, from the left
constexpr int k字号 = 34;
constexpr eng::Color k下拉框{0.92f, 0.93f, 0.95f, 1};

float 行Y(int 行) { return k首行 - k行高 * 行; }

void 行名(eng::Object& 面板, const char* 名称, int 行) {
  界面::文字(面板, std::string("标签_") + 名称, 名称, 界面::左上, {k标签X, 行Y(行)}, {200, 60}, k字号,
             界面::颜色::提示, eng::TextAlign::Right);
}

/// A volume group "<名称>" with "Slider" and "进度显示".
eng::Object& 音量组(eng::Object& 面板, const char* 名称, const char* 标签, int 行) {
  行名(面板, 标签, 行);
  eng::Object& 组 = 界面::矩形(面板, 名称, 界面::左上, {k控件X + 350, 行Y(行)}, {700, 60});
  界面::滑块(组, "Slider", 界面::左, {280, 0}, {560, 36}, 0, nullptr);
  界面::文字(组, "进度显示", "0%", 界面::右, {-40, 0}, {110, 50}, k字号, 界面::颜色::文字, eng::TextAlign::Right);
  return 组;
}

/// Three buttons "低", "中", "高" side by side.
std::vector<eng::Ref<eng::Object>> 档位(eng::Object& 面板, const char* 组名, const char* 标签, int 行) {
  行名(面板, 标签, 行);
  eng::Object& 组 = 界面::矩形(面板, 组名, 界面::左上, {k控件X + 350, 行Y(行)}, {700, 64});
  std::vector<eng::Ref<eng::Object>> out;
  for (int i = 0; i < 3; ++i) {
    const char* n = 设置菜单::k档位名称[i];
    out.push_back(界面::按钮(组, n, n, 界面::左, {110 + i * 240.0f, 0}, {210, 64}, nullptr, 界面::颜色::按钮_次要,
                             k字号)
                      .object()
                      .ref());
  }
  return out;
}

eng::Object& 下拉框(eng::Object& 面板, const char* 名称, eng::Vec2 pos, float 宽) {
  eng::Object& o = 界面::图片(面板, 名称, 界面::左上, pos, {宽, 64}, k下拉框).object();
  auto* d = o.add<eng::UiDropdown>();
  d->font_size = 30;
  return o;
}

}  // namespace

eng::Object& 放置设置菜单(eng::Object& 画布, bool 局内) {
  // Modal: a dark layer over everything before it takes the clicks beside the menu.
  eng::UiImage& 遮罩 = 界面::图片(画布, "设置菜单遮罩", 界面::中心, {0, 0}, {0, 0}, eng::Color{0, 0, 0, 0.6f});
  遮罩.object().get<eng::UiRect>()->stretch();
  遮罩.object().set_active(false);
  // Opaque: what lies behind must not show through the settings.
  eng::Color 底色 = 界面::颜色::面板;
  底色.a = 1;
  eng::Object& 面板 = 界面::图片(画布, "设置菜单", 界面::中心, {0, 0}, k面板, 底色).object();
  面板.set_active(false);
  auto* m = 面板.add<设置菜单>();
  m->菜单 = 面板.ref();
  m->遮罩 = 遮罩.object().ref();
  界面::文字(面板, "标题", "设置", 界面::上, {0, -70}, {800, 90}, 60, 界面::颜色::标题);

  m->主音量 = 音量组(面板, "主音量", "主音量", 0).ref();
  m->音乐 = 音量组(面板, "音乐", "音乐", 1).ref();
  m->音效 = 音量组(面板, "音效", "音效", 2).ref();

  行名(面板, "分辨率", 3);
  m->分辨率选择 = 下拉框(面板, "分辨率", {k控件X + 200, 行Y(3)}, 400).ref();
  m->全屏开关 =
      界面::按钮(面板, "全屏", "全屏: 开", 界面::左上, {k控件X + 580, 行Y(3)}, {300, 64}, nullptr, 界面::颜色::按钮_次要,
                 k字号)
          .object()
          .ref();

  m->画质按钮 = 档位(面板, "画质", "画质", 4);
  m->视野按钮 = 档位(面板, "视野", "视野", 5);

  行名(面板, "伤害数字", 6);
  m->伤害显示开关 = 下拉框(面板, "伤害显示", {k控件X + 200, 行Y(6)}, 400).ref();

  行名(面板, "按键", 7);
  m->交互按键 = 界面::按钮(面板, "交互按键", "交互: F", 界面::左上, {k控件X + 250, 行Y(7)}, {500, 64}, nullptr,
                           界面::颜色::按钮_次要, k字号)
                    .object()
                    .ref();

  // The run's buttons along the bottom.
  eng::Ref<设置菜单> self(m);
  struct 操作 {
    const char* 名称;
    const char* 文字;
    void (设置菜单::*f)();
    eng::Color 颜色;
  };
  const 操作 ops[] = {
      {"继续游戏", "继续游戏", &设置菜单::按钮_继续游戏, 界面::颜色::按钮},
      {"重新开始", "重新开始", &设置菜单::按钮_重新开始, 界面::颜色::按钮_次要},
      {"返回菜单", "返回主菜单", &设置菜单::按钮_返回菜单, 界面::颜色::按钮_次要},
      {"结束本局", "结束本局", &设置菜单::自杀结束游戏, eng::Color{0.62f, 0.22f, 0.22f, 1}},
  };
  if (局内) {
    for (int i = 0; i < 4; ++i) {
      const 操作& op = ops[i];
      界面::按钮(面板, op.名称, op.文字, 界面::下, {(i - 1.5f) * 270, 80}, {250, 90}, [self, f = op.f] {
        if (设置菜单* s = self.get()) (s->*f)();
      }, op.颜色, k字号);
    }
  } else {
    界面::按钮(面板, "关闭", "关闭", 界面::下, {0, 80}, {250, 90}, [self] {
      if (设置菜单* s = self.get()) s->关闭UI();
    }, 界面::颜色::按钮, k字号);
  }

  // Closed until opened; it opens and closes on unscaled time, the game being paused.
  auto* anim = 面板.add<eng::Animator>();
  anim->update_mode = eng::Animator::UpdateMode::Unscaled;
  anim->set_controller<eng::PanelController>();
  面板.set_active(true);
  if (UI管理* u = UI管理::脚本.get()) u->菜单界面 = 面板.ref();
  return 面板;
}

void 放置面板(eng::Object& 画布) {
  放置游戏内容界面(画布);
  放置设置菜单(画布);
  放置弹出面板(画布);
}

}  // namespace content
