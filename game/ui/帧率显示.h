// The frame-rate text: every 0.2 s of real time it shows "FPS: " and the
// whole frames per second of the last frame (0 while the frame time is 0).
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class UiText;
}

class 帧率显示 : public eng::Comp<帧率显示> {
 public:
  /// The text written; none = the UiText on this object.
  eng::Ref<eng::UiText> 文本;
  /// Seconds of real time between updates.
  float 间隔 = 0.2f;

  void on_frame() override;
  /// "FPS: " + int(1 / frame time), "FPS: 0" when the frame time is 0 or less.
  static std::string 格式(float 帧时间);

 private:
  float 累计_ = 0;
  bool 首次_ = true;
};
