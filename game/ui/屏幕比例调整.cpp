/*
 * Fits rectangles to the canvas: 画布大小 derives its size from the window, on_create records the
 * built sizes, and 调整 applies both lists every frame.
 */
#include "game/ui/屏幕比例调整.h"

#include <algorithm>

#include "engine/core/engine.h"

bool 屏幕比例调整::画布大小(int 宽, int 高, eng::Vec2& 大小) {
  if (宽 <= 0 || 高 <= 0) return false;
  // The canvas in reference pixels: 1920 × 1080 grown along the window's longer side.
  const float 比 = float(宽) / float(高);
  // A 2560 × 1080 window gives 2560 × 1080; a 1440 × 1080 one gives 1920 × 1440.
  大小 = {std::max(1920.0f, 比 * 1080.0f), std::max(1080.0f, 1920.0f / 比)};
  return true;
}

void 屏幕比例调整::on_create() {
  原大小_.clear();
  for (const auto& r : 调整宽高) 原大小_.push_back(r.get() ? r.get()->size : eng::Vec2{});
  调整();
}

void 屏幕比例调整::on_frame() { 调整(); }

void 屏幕比例调整::调整() {
  const eng::Camera& c = eng::camera();
  eng::Vec2 全屏;
  if (!画布大小(c.screen_w, c.screen_h, 全屏)) return;
  for (const auto& ref : 调整宽)
    if (eng::UiRect* r = ref.get()) r->size = 全屏;
  const float 比 = 全屏.x / 1920.0f;
  // Scaled from the recorded size, not the current one, so repeated frames do not compound the
  // factor.
  for (size_t i = 0; i < 调整宽高.size() && i < 原大小_.size(); ++i)
    if (eng::UiRect* r = 调整宽高[i].get()) r->size = 原大小_[i] * 比;
}
