#include "game/ui/UI管理.h"

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "game/core/游戏设置.h"

void UI管理::设置面板(eng::Object* panel, bool open) {
  if (!panel) return;
  if (auto* a = panel->get<eng::Animator>()) a->set_bool("是否打开", open);
}

void UI管理::打开UI界面(eng::Object* panel) {
  if (!panel) return;
  if (!是否打开UI) {
    是否打开UI = true;
    设置面板(panel, true);
    当前面板 = eng::Ref<eng::Object>(panel);
  } else if (当前面板.get() == panel) {
    关闭UI界面();
  }
}

void UI管理::关闭UI界面() {
  if (是否打开UI || 当前面板) {
    是否打开UI = false;
    设置面板(当前面板.get(), false);
    当前面板.reset();
  }
}

void UI管理::on_create() {
  if (!脚本) 脚本 = eng::Ref<UI管理>(this);
}

void UI管理::on_destroy() {
  if (脚本.get() == this) 脚本.reset();
}

void UI管理::on_frame() {
  bool pause = 是否打开UI && 游戏设置::游戏模式 != ::游戏模式::多人模式_无尽;
  eng::engine().set_time_scale(pause ? 0.0f : 1.0f);
}
