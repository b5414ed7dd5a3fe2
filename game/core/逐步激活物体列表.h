// Hides a list of objects when it first runs, then shows them one by one with
// a random pause after each.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class 逐步激活物体列表 : public eng::Comp<逐步激活物体列表> {
 public:
  std::vector<eng::Ref<eng::Object>> 待激活物体列表;
  float 初始延迟 = 0;
  /// The pause after each activation, uniform in [x, y] seconds (bounds in either order).
  eng::Vec2 激活延迟;

  void on_first_run() override;

 private:
  eng::Routine 逐步激活();
};
