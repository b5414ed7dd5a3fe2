/*
 * Keeps the one open panel and turns keys into opening and closing. Opening and closing go through
 * the statics 是否打开UI and 当前面板, so code elsewhere can use them without holding the manager; the
 * panel itself only gets its animator's flag switched. on_frame reads the keys first and sets the
 * time scale afterwards, so a panel opened by a key pauses the game in that same frame. A scene
 * load clears the shared state before the new scene's panels are looked up.
 */
#include "game/ui/UI管理.h"

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/附加设置.h"
#include "game/core/游戏设置.h"
#include "game/player/玩家状态.h"
#include "game/ui/死亡菜单.h"
#include "game/ui/输入消息面板.h"

void UI管理::设置面板(eng::Object* panel, bool open) {
  if (!panel) return;
  if (auto* a = panel->get<eng::Animator>()) a->set_bool("是否打开", open);
}

void UI管理::打开UI界面(eng::Object* panel) {
  if (!panel) return;
  if (!是否打开UI) {
    // Raised before the flag changes, so handlers still see 是否打开UI as false.
    打开界面事件.raise();
    是否打开UI = true;
    设置面板(panel, true);
    当前面板 = eng::Ref<eng::Object>(panel);
  } else if (当前面板.get() == panel) {
    关闭UI界面();
  }
}

void UI管理::关闭UI界面() {
  // Either sign of an open panel is enough. 设置面板 accepts null, so the flag is cleared even when
  // the panel no longer resolves.
  if (是否打开UI || 当前面板) {
    是否打开UI = false;
    设置面板(当前面板.get(), false);
    当前面板.reset();
  }
}

void UI管理::打开死亡界面(eng::Object* panel) {
  // Needed first: 打开UI界面 ignores a second panel while one is open, and would close the death panel
  // if it were already the open one.
  关闭UI界面();
  if (!panel) {
    eng::log_warning("打开死亡界面: 没有死亡界面");
    return;
  }
  if (UI管理* m = 脚本.get()) m->死亡界面 = panel->ref();
  打开UI界面(panel);
}

void UI管理::打开or关闭UI界面(eng::Object* panel) { 打开UI界面(panel); }

bool UI管理::是死亡界面(const eng::Object* panel) {
  if (!panel) return false;
  if (panel->get<死亡菜单>()) return true;
  UI管理* m = 脚本.get();
  return m && m->死亡界面.get() == panel;
}

void UI管理::释放按键() {
  按键占用 = false;
  // on_frame compares this with the current frame number; the UINT64_MAX used elsewhere stands for
  // no release.
  if (eng::Engine* e = eng::Engine::current()) 释放帧_ = e->time().frame;
}

void UI管理::重置为初始值() {
  脚本.reset();
  是否打开UI = false;
  当前面板.reset();
  打开界面事件.clear();
  按键占用 = false;
  释放帧_ = UINT64_MAX;
}

bool UI管理::死亡界面已打开() { return 是否打开UI && 是死亡界面(当前面板.get()); }

void UI管理::调试() {
  eng::Input& in = eng::input();
  if (in.pressed(eng::Key::L)) {
    if (eng::Object* m = 作弊菜单.get()) {
      eng::Vec3 p = m->local_position();
      // Any x other than the parked one goes back to parked: 2000 becomes 776, while 776 or 1000
      // becomes 2000.
      p.x = p.x == k作弊菜单收起X ? k作弊菜单展开X : k作弊菜单收起X;
      m->set_local_position(p);
    }
  }
  if (in.pressed(eng::Key::B)) 玩家状态::困难等级变化(1);
}

void UI管理::on_create() {
  if (!脚本) 脚本 = eng::Ref<UI管理>(this);
  是否打开UI = false;
  当前面板.reset();
  释放帧_ = UINT64_MAX;
  eng::engine().scene_loaded.add(this, this, [this](int) { 场景加载完成(); });
  // The catalogue puts the default bindings in when it is created; the
  // player's own choice from the settings file goes back on top.
  附加设置::应用按键();
}

void UI管理::on_destroy() {
  if (eng::Engine* e = eng::Engine::current()) e->scene_loaded.remove(this, this);
  if (脚本.get() == this) 脚本.reset();
}

void UI管理::场景加载完成() {
  // A new scene starts with no panel open.
  是否打开UI = false;
  当前面板.reset();
  按键占用 = false;
  释放帧_ = UINT64_MAX;
  if (!游戏内容界面) 游戏内容界面 = eng::Ref<eng::Object>(eng::find(k游戏内容界面路径));
  if (!菜单界面) 菜单界面 = eng::Ref<eng::Object>(eng::find(k菜单界面路径));
  if (!作弊菜单) 作弊菜单 = eng::Ref<eng::Object>(eng::find(k作弊菜单路径));
  if (!死亡界面)
    if (死亡菜单* d = 死亡菜单::脚本.get()) 死亡界面 = d->object().ref();
  附加设置::应用按键();
}

void UI管理::on_frame() {
  bool 输入中 = false;
  if (输入消息面板* p = 输入消息面板::脚本.get()) 输入中 = p->正在输入();
  bool 刚释放 = 释放帧_ == eng::engine().time().frame;
  if (!按键占用 && !刚释放 && !输入中) {
    eng::Input& in = eng::input();
    if (in.pressed(eng::Key::Tab)) 打开UI界面(游戏内容界面.get());
    if (in.pressed(eng::Key::Escape)) {
      if (!是否打开UI) 打开UI界面(菜单界面.get());
      else if (!死亡界面已打开()) 关闭UI界面();
    }
    if (游戏设置::打开调试模式) 调试();
  }

  bool pause = 是否打开UI && 游戏设置::游戏模式 != ::游戏模式::多人模式_无尽;
  // Written every frame, so a time scale set elsewhere lasts only until the next on_frame.
  eng::engine().set_time_scale(pause ? 0.0f : 1.0f);
}
