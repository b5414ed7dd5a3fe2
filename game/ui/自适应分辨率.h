// Screen adaptation of one UI rectangle and of the camera extents.
//
// The rectangle: the width it was laid out with on a 16:9 screen is
// stretched by the screen's aspect against 16:9, so a bar built for
// 1920 × 1080 still spans the screen on a wider or narrower one; the height
// is kept. The camera: 摄像机比例 holds the visible half-extents in world
// units for everything that places objects just outside the view (the
// spawners). A minimised window (zero width or height) adapts nothing and
// keeps the last values.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/core/摄像机视野.h"
#include "engine/core/object.h"

class 自适应分辨率 : public eng::Comp<自适应分辨率> {
 public:
  /// Visible half-extents: x = half width, y = half height (the orthographic size).
  /// Until a screen is adapted: the default view (size 12) on a 16:9 screen.
  static inline eng::Vec2& 摄像机比例 = 摄像机视野::半宽高;

  /// The screen size seen at the last adaptation.
  eng::Vec2 上一帧分辨率{};
  eng::Vec2 当前分辨率{};
  /// The rectangle's size when it was created (reference pixels); zero without a rectangle.
  eng::Vec2 当前大小{};

  void on_create() override;
  void on_frame() override;

  /// 摄像机比例 from the engine camera: (screen width / (screen height / size), size).
  static void 适配();
  /// Program-start value of 摄像机比例.
  static void 重置为初始值() { 摄像机比例 = {12.0f * 16.0f / 9.0f, 12.0f}; }

 private:
  /// The own rectangle and the camera extents for the current screen.
  void 适配全部();
  /// The camera size at the last adaptation: zooming the view changes the extents too.
  float 上一帧相机大小_ = 0;
};
