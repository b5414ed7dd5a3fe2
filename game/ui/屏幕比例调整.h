// Full-screen UI at any aspect: every frame the rectangles of 调整宽 cover
// the whole canvas, (screen width / screen height × 1080, 1080) reference
// pixels, and those of 调整宽高 keep their proportions while their width
// follows the screen's aspect against 16:9 (a picture that must not be
// squeezed). A minimised window (zero width or height) changes nothing.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/ui_rect.h"

class 屏幕比例调整 : public eng::Comp<屏幕比例调整> {
 public:
  std::vector<eng::Ref<eng::UiRect>> 调整宽;
  std::vector<eng::Ref<eng::UiRect>> 调整宽高;

  void on_create() override;
  void on_frame() override;

  /// The canvas size in reference pixels for a screen; false for a zero-sized screen.
  static bool 画布大小(int 宽, int 高, eng::Vec2& 大小);

 private:
  void 调整();
  /// The sizes of 调整宽高 as built, by index.
  std::vector<eng::Vec2> 原大小_;
};
