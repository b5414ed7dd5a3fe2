#include "game/ui/帧率显示.h"

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"

std::string 帧率显示::格式(float 帧时间) {
  int fps = 帧时间 > 0 ? eng::to_int(1.0 / 帧时间) : 0;
  return "FPS: " + std::to_string(fps);
}

void 帧率显示::on_frame() {
  // Real time, so the text keeps counting while the game is paused.
  const float dt = eng::time().unscaled_dt;
  累计_ += dt;
  if (!首次_ && 累计_ < 间隔) return;
  首次_ = false;
  累计_ = 0;
  eng::UiText* t = 文本.get();
  if (!t) t = object().get<eng::UiText>();
  if (t) t->text = 格式(dt);
}
