// Screen adaptation: keeps the camera's visible half-extents in world units
// up to date for everything that places objects just outside the view (the
// spawners). This is the camera half of the component; the canvas rectangle
// stretching is completed with the rest of the screen adaptation.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class 自适应分辨率 : public eng::Comp<自适应分辨率> {
 public:
  /// Visible half-extents: x = half width, y = half height (the orthographic size).
  /// Until a screen is adapted: the default view (size 12) on a 16:9 screen.
  static inline eng::Vec2 摄像机比例{12.0f * 16.0f / 9.0f, 12.0f};

  /// The screen size seen at the last adaptation.
  eng::Vec2 上一帧分辨率{};
  eng::Vec2 当前分辨率{};

  void on_create() override;
  void on_frame() override;

  /// 摄像机比例 from the engine camera: (screen width / (screen height / size), size).
  static void 适配();
  /// Program-start value of 摄像机比例.
  static void 重置为初始值() { 摄像机比例 = {12.0f * 16.0f / 9.0f, 12.0f}; }
};
