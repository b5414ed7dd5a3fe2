/*
 * Links the menu's controls to the game's settings in both directions. on_create attaches handlers
 * to the controls that are set, and 刷新显示 writes the current values back into them; 打开UI calls it
 * again, since values may have changed elsewhere. The handlers for quality, view distance, damage
 * numbers, resolution and full screen save the file themselves, while the sliders hand their value
 * to 游戏设置. Choosing an interact key spans frames: the button sets 正在绑定_, on_frame waits for a key,
 * and 结束绑定 gives the keys back.
 */
#include "game/ui/设置菜单.h"

#include <cmath>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ui_widgets.h"
#include "game/core/伤害参数类.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/core/附加设置.h"
#include "game/player/摄像机.h"
#include "game/player/操作_安卓.h"
#include "game/player/玩家状态.h"
#include "game/ui/UI管理.h"
#include "game/ui/确认面板.h"

namespace {
constexpr eng::Color k标记色{255 / 255.0f, 110 / 255.0f, 110 / 255.0f, 1};
constexpr eng::Color k白{1, 1, 1, 1};

template <class W>
W* 控件(const eng::Ref<eng::Object>& r) {
  eng::Object* o = r.get();
  return o ? o->get<W>() : nullptr;
}

eng::UiSlider* 滑块(const eng::Ref<eng::Object>& 组) {
  eng::Object* g = 组.get();
  eng::Object* s = g ? g->find_child("Slider") : nullptr;
  return s ? s->get<eng::UiSlider>() : nullptr;
}

void 设置按钮文字(const eng::Ref<eng::Object>& b, const std::string& text) {
  eng::Object* o = b.get();
  eng::Object* t = o ? o->find_child("Text") : nullptr;
  if (auto* label = t ? t->get<eng::UiText>() : nullptr) label->text = text;
}
}  // namespace

void 设置菜单::on_create() {
  if (!脚本) 脚本 = eng::Ref<设置菜单>(this);
  eng::Ref<设置菜单> self(this);

  // Buttons are matched by name, not by place in the list, so their order does not matter; one
  // named otherwise gets no handler.
  for (size_t i = 0; i < 画质按钮.size(); ++i)
    if (auto* b = 控件<eng::UiButton>(画质按钮[i]))
      for (int k = 0; k < 3; ++k)
        if (画质按钮[i]->name == k档位名称[k]) b->on_click.add(this, this, [this, k] { 按钮_画质按钮(k画质等级[k]); });
  for (size_t i = 0; i < 视野按钮.size(); ++i)
    if (auto* b = 控件<eng::UiButton>(视野按钮[i]))
      for (int k = 0; k < 3; ++k)
        if (视野按钮[i]->name == k档位名称[k]) b->on_click.add(this, this, [this, k] { 按钮_视野按钮(k视野距离[k]); });

  if (auto* s = 滑块(主音量)) s->on_changed.add(this, this, [this](float) { 滑动条_主音量(); });
  if (auto* s = 滑块(音乐)) s->on_changed.add(this, this, [this](float) { 滑动条_音乐(); });
  if (auto* s = 滑块(音效)) s->on_changed.add(this, this, [this](float) { 滑动条_音效(); });

  if (auto* d = 控件<eng::UiDropdown>(伤害显示开关)) {
    d->clear_options();
    d->add_options({k伤害显示选项[0], k伤害显示选项[1], k伤害显示选项[2]});
    d->on_changed.add(this, this, [this](int) { 按钮_伤害显示(); });
  }
  if (auto* d = 控件<eng::UiDropdown>(分辨率选择)) {
    d->clear_options();
    d->add_options({k分辨率选项[0], k分辨率选项[1], k分辨率选项[2]});
    d->on_changed.add(this, this, [this](int v) { 按钮_修改分辨率(v); });
  }
  if (auto* b = 控件<eng::UiButton>(全屏开关)) b->on_click.add(this, this, [this] { 按钮_全屏(); });
  if (auto* b = 控件<eng::UiButton>(交互按键)) b->on_click.add(this, this, [this] { 按钮_修改交互按键(); });
  刷新显示();
}

void 设置菜单::on_destroy() {
  // Gives the keys back if the menu goes while a key is being chosen; otherwise the claim made by
  // 按钮_修改交互按键 would stay.
  结束绑定();
  if (脚本.get() == this) 脚本.reset();
}

void 设置菜单::on_disable() { 结束绑定(); }

// ---- showing the settings ----

const char* 设置菜单::画质档位(int 等级) { return 等级 < 2 ? "低" : (等级 < 4 ? "中" : "高"); }

// With limits 8 and 12, the presets 6, 9 and 12 each mark their own button, and a value in between
// such as 10 marks 中.
const char* 设置菜单::视野档位(float 距离) { return 距离 < 8 ? "低" : (距离 < 12 ? "中" : "高"); }

void 设置菜单::外观变化(const std::vector<eng::Ref<eng::Object>>& 组, const std::string& 名称) {
  for (const auto& r : 组) {
    eng::Object* o = r.get();
    auto* b = o ? o->get<eng::UiButton>() : nullptr;
    if (!b) continue;
    bool marked = o->name == 名称;
    // The button's tint multiplies its image and its label, so the marked
    // one reads in red over its own colour; a marked button takes no press.
    b->interactable = !marked;
    b->tints.normal = marked ? k标记色 : k白;
    b->tints.disabled = marked ? k标记色 : eng::UiTints{}.disabled;
  }
}

// The percentage is cut, not rounded: 0.756 shows as 75%.
void 设置菜单::显示进度(const eng::Ref<eng::Object>& 组, float v) {
  eng::Object* g = 组.get();
  if (!g) return;
  eng::Object* t = g->find_child("进度显示");
  if (!t) t = g->find_child("Text");
  if (auto* label = t ? t->get<eng::UiText>() : nullptr)
    label->text = std::to_string(static_cast<int>(v * 100)) + "%";
}

void 设置菜单::设置滑块(const eng::Ref<eng::Object>& 组, float v) {
  if (auto* s = 滑块(组)) s->set_value(v, false);
  显示进度(组, v);
}

void 设置菜单::显示全屏() { 设置按钮文字(全屏开关, eng::screen::fullscreen() ? "全屏: 开" : "全屏: 关"); }

void 设置菜单::显示交互按键() {
  设置按钮文字(交互按键, 正在绑定_ ? "请按新按键 (Esc 取消)" : "交互: " + 字典::按键显示名称(附加设置::交互键));
}

void 设置菜单::刷新显示() {
  if (auto* d = 控件<eng::UiDropdown>(伤害显示开关)) {
    d->set_value(static_cast<int>(游戏设置::伤害显示), false);
    d->refresh_caption();
  }
  if (auto* d = 控件<eng::UiDropdown>(分辨率选择)) {
    // The window as it is, whatever was saved or asked for on the command line.
    const int w = eng::screen::width(), h = eng::screen::height();
    // -1 means the window matches no listed size: a 1600×900 window gets its real size as caption
    // and entry 0 as value.
    int shown = -1;
    for (int i = 0; i < 附加设置::k分辨率数量; ++i) {
      const eng::Vec2 s = 附加设置::分辨率尺寸(i);
      if (static_cast<int>(s.x) == w && static_cast<int>(s.y) == h) shown = i;
    }
    d->caption = shown < 0 ? std::to_string(w) + "×" + std::to_string(h) : std::string();
    d->set_value(shown < 0 ? 0 : shown, false);
    d->refresh_caption();
  }
  附加设置::全屏 = eng::screen::fullscreen();
  外观变化(画质按钮, 画质档位(eng::screen::quality_level()));
  外观变化(视野按钮, 视野档位(摄像机::当前相机缩放));
  设置滑块(主音量, 游戏设置::主音量);
  设置滑块(音乐, 游戏设置::音乐音量);
  设置滑块(音效, 游戏设置::音效音量);
  显示全屏();
  显示交互按键();
}

// ---- opening and closing ----

void 设置菜单::打开UI() {
  刷新显示();
  UI管理::打开UI界面(菜单.get());
  if (eng::Animator* a = anim.get()) a->set_bool("激活", UI管理::当前面板.get() == 菜单.get());
}

void 设置菜单::关闭UI() {
  结束绑定();
  eng::Object* m = 菜单.get();
  // As the current panel, the menu is closed through UI管理. Otherwise only the menu's own animator
  // is told to close, so whatever panel is current is left alone.
  if (m && UI管理::当前面板.get() == m) {
    UI管理::关闭UI界面();
  } else if (m) {
    if (auto* a = m->get<eng::Animator>()) a->set_bool("是否打开", false);
  }
  if (eng::Animator* a = anim.get()) a->set_bool("激活", false);
}

// ---- the controls ----

void 设置菜单::按钮_画质按钮(int 等级) {
  游戏设置::切换画质(等级);
  外观变化(画质按钮, 画质档位(eng::screen::quality_level()));
  游戏设置::保存配置文件();
}

void 设置菜单::按钮_伤害显示() {
  auto* d = 控件<eng::UiDropdown>(伤害显示开关);
  if (!d) return;
  int v = d->value();
  if (v < 0 || v > 2) return;
  游戏设置::伤害显示 = static_cast<伤害显示_ns::显示类型>(v);
  游戏设置::保存配置文件();
}

void 设置菜单::按钮_修改分辨率(int 选项) {
  if (选项 < 0 || 选项 >= 附加设置::k分辨率数量) return;
  附加设置::分辨率 = 选项;
  eng::Vec2 s = 附加设置::分辨率尺寸(选项);
  // A new size keeps the present window mode.
  附加设置::全屏 = eng::screen::fullscreen();
  游戏设置::修改分辨率(static_cast<int>(s.x), static_cast<int>(s.y), 附加设置::全屏);
  if (操作_安卓* a = 操作_安卓::脚本.get()) a->刷新分辨率重置摇杆();
  游戏设置::保存配置文件();
}

void 设置菜单::按钮_全屏() {
  // The opposite of what the window is now, so the first click always switches.
  附加设置::全屏 = !eng::screen::fullscreen();
  // The chosen resolution, or the window's present size, in the new mode.
  int w = eng::screen::width(), h = eng::screen::height();
  // A negative index means no listed resolution was chosen, and the window keeps its present size.
  if (附加设置::分辨率 >= 0) {
    eng::Vec2 s = 附加设置::分辨率尺寸(附加设置::分辨率);
    w = static_cast<int>(s.x);
    h = static_cast<int>(s.y);
  }
  游戏设置::修改分辨率(w, h, 附加设置::全屏);
  if (操作_安卓* a = 操作_安卓::脚本.get()) a->刷新分辨率重置摇杆();
  显示全屏();
  游戏设置::保存配置文件();
}

void 设置菜单::按钮_视野按钮(float 距离) {
  // NaN would fail both comparisons below and be stored as the zoom, so it is stopped here; finite
  // values are held to 5–20.
  if (!std::isfinite(距离)) return;
  摄像机::当前相机缩放 = 距离 < 5 ? 5 : (距离 > 20 ? 20 : 距离);
  外观变化(视野按钮, 视野档位(摄像机::当前相机缩放));
  游戏设置::保存配置文件();
}

void 设置菜单::滑动条(const eng::Ref<eng::Object>& 组, void (*设置)(float)) {
  eng::UiSlider* s = 滑块(组);
  if (!s) return;
  设置(s->value());
  显示进度(组, s->value());
}

void 设置菜单::滑动条_主音量() { 滑动条(主音量, &游戏设置::设置主音量大小); }
void 设置菜单::滑动条_音乐() { 滑动条(音乐, &游戏设置::设置音乐大小); }
void 设置菜单::滑动条_音效() { 滑动条(音效, &游戏设置::设置音效大小); }

void 设置菜单::按钮_继续游戏() { 关闭UI(); }

void 设置菜单::按钮_重新开始() {
  关闭UI();
  游戏设置::重新开始();
}

void 设置菜单::按钮_返回菜单() {
  关闭UI();
  游戏设置::返回主菜单();
}

void 设置菜单::自杀结束游戏() {
  eng::Ref<设置菜单> self(this);
  // The callback holds a handle instead of this, since the menu may be gone by the time OK is
  // pressed.
  确认面板::打开("确认返回菜单", "确定终结自己结算游戏吗?", 确认面板::面板类型::确认和取消, [self] {
    if (设置菜单* m = self.get()) m->自杀();
  });
}

void 设置菜单::自杀() {
  玩家状态* p = 玩家状态::脚本.get();
  if (!p) {
    eng::log_warning("自杀: 没有玩家");
    关闭UI();
    return;
  }
  if (p->本局已结算()) return;
  玩家状态::生命变化_最终(伤害参数类(999999, 伤害参数类型::腐蚀伤害, {}, {}, {}, 阵营::Player));
  关闭UI();
  p->游戏结束();
}

// ---- the interact key ----

void 设置菜单::按钮_修改交互按键() {
  正在绑定_ = true;
  // Claimed until 结束绑定, which each way out of the choice goes through: a new key, Escape, closing,
  // disabling or destroying the menu.
  UI管理::按键占用 = true;
  显示交互按键();
}

void 设置菜单::结束绑定() {
  // Called from several closing paths, so without this test it would release keys that were not
  // claimed here.
  if (!正在绑定_) return;
  正在绑定_ = false;
  UI管理::释放按键();
  显示交互按键();
}

void 设置菜单::on_frame() {
  // The layer below follows the menu however it was opened or closed (buttons, Escape).
  if (eng::Object* m = 遮罩.get()) {
    // Without the test of 菜单, an unset menu would equal an empty current panel and the layer would
    // show with nothing open.
    const bool 打开 = 菜单 && UI管理::当前面板.get() == 菜单.get();
    if (m->active_self() != 打开) m->set_active(打开);
  }
  if (!正在绑定_) return;
  eng::Input& in = eng::input();
  // Tested before the key search, so Escape cancels and is not bound even if another key goes down
  // in the same frame.
  if (in.pressed(eng::Key::Escape)) {
    结束绑定();
    return;
  }
  // Keys are tried in code order and the first match ends the search, so two pressed in one frame
  // give the lower one.
  for (int i = 1; i < static_cast<int>(eng::Key::Count); ++i) {
    auto k = static_cast<eng::Key>(i);
    if (!in.pressed(k) || !附加设置::可绑定(k)) continue;
    附加设置::交互键 = k;
    附加设置::应用按键();
    游戏设置::保存配置文件();
    // Comes after the key is set, because the label it redraws reads 附加设置::交互键.
    结束绑定();
    return;
  }
}
