/*
 * Fills the menu's version label and volume slider, and turns a mode choice into a run: the mode
 * is stored in 游戏设置 first, then the run starts, at once or by way of the vehicle panel.
 */
#include "game/ui/主菜单.h"

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"
#include "game/core/游戏设置.h"
#include "game/ui/选择机型.h"

void 主菜单::on_create() {
  eng::engine().set_time_scale(1);
  if (eng::Object* o = 版本文字.get())
    if (auto* t = o->get<eng::UiText>()) t->text = "版本:" + 游戏设置::当前版本;
  if (eng::Object* o = 音量滑块.get())
    if (auto* s = o->get<eng::UiSlider>()) {
      // Set before the listener is added, so filling the slider does not write the setting back.
      s->set_value(游戏设置::主音量, false);
      s->on_changed.add(this, this, [](float v) { 游戏设置::设置主音量大小(v); });
    }
}

void 主菜单::on_first_run() {
  if (自动开始模式 < 0) return;
  int mode = 自动开始模式;
  // Cleared before the run starts: the value is static, and a later return to the menu would
  // otherwise start another run.
  自动开始模式 = -1;
  游戏设置::游戏模式 = static_cast<::游戏模式>(mode);
  游戏设置::开始游戏();
}

void 主菜单::载入场景(int index) { eng::engine().load_scene(index); }

void 游戏模式选择菜单::按钮_选择模式(int i) {
  游戏设置::游戏模式 = 游戏设置::按钮对应模式(i);
  if (加载与选择机型* p = 加载与选择机型::脚本.get()) {
    p->打开UI();
  } else {
    // Without the vehicle panels (a bare menu) the run starts with the current vehicle.
    游戏设置::开始游戏();
  }
}
