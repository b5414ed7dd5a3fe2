#include "game/ui/自适应分辨率.h"

#include "engine/core/engine.h"

void 自适应分辨率::适配() {
  const eng::Camera& c = eng::camera();
  if (c.screen_h <= 0 || c.size <= 0) return;  // a minimised window keeps the last extents
  摄像机比例 = {float(c.screen_w) / (float(c.screen_h) / c.size), c.size};
}

void 自适应分辨率::on_create() {
  const eng::Camera& c = eng::camera();
  当前分辨率 = 上一帧分辨率 = {float(c.screen_w), float(c.screen_h)};
  适配();
}

void 自适应分辨率::on_frame() {
  const eng::Camera& c = eng::camera();
  当前分辨率 = {float(c.screen_w), float(c.screen_h)};
  if (当前分辨率.x == 上一帧分辨率.x && 当前分辨率.y == 上一帧分辨率.y) return;
  上一帧分辨率 = 当前分辨率;
  适配();
}
