// Activates a list of objects, in order, a fixed time after it first runs.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class 延迟激活 : public eng::Comp<延迟激活> {
 public:
  float 延时 = 0;
  std::vector<eng::Ref<eng::Object>> 激活物体;

  void on_first_run() override;

 private:
  eng::Routine 延迟();
};
