// Activates one object a fixed time after it first runs, optionally moving it
// under a new parent first (keeping its place in the world).
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class 自动激活 : public eng::Comp<自动激活> {
 public:
  eng::Ref<eng::Object> 激活物体;
  bool 是否脱离父物体 = false;
  /// None: the scene root.
  eng::Ref<eng::Object> 新父物体;
  float 延迟时间 = 0;

  void on_first_run() override;

 private:
  eng::Routine 延迟();
};
