#include "game/ui/自适应分辨率.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/ui_widgets.h"

void 自适应分辨率::适配() {
  const eng::Camera& c = eng::camera();
  if (c.screen_w <= 0 || c.screen_h <= 0 || c.size <= 0) return;  // a minimised window keeps the last extents
  // 1920 × 1080 at size 12 gives 1920 / (1080 / 12) = 21.33 by 12.
  摄像机比例 = {float(c.screen_w) / (float(c.screen_h) / c.size), c.size};
}

void 自适应分辨率::适配全部() {
  const eng::Camera& c = eng::camera();
  上一帧分辨率 = 当前分辨率;
  上一帧相机大小_ = c.size;
  if (c.screen_w <= 0 || c.screen_h <= 0) return;
  if (eng::UiRect* r = object().get<eng::UiRect>()) {
    // Reference layouts are 1920 × 1080: a 16:9 screen keeps the width as built, a wider one
    // stretches it; a narrower one keeps it too (the canvas then grows in height instead).
    const float 宽比 = std::max(1.0f, float(c.screen_w) / float(c.screen_h) * 1080.0f / 1920.0f);
    r->size = {当前大小.x * 宽比, r->size.y};
  }
  适配();
}

void 自适应分辨率::on_create() {
  const eng::Camera& c = eng::camera();
  当前分辨率 = {float(c.screen_w), float(c.screen_h)};
  if (const eng::UiRect* r = object().get<eng::UiRect>()) 当前大小 = r->size;
  适配全部();
}

void 自适应分辨率::on_frame() {
  const eng::Camera& c = eng::camera();
  当前分辨率 = {float(c.screen_w), float(c.screen_h)};
  if (当前分辨率 == 上一帧分辨率 && c.size == 上一帧相机大小_) return;
  适配全部();
}
