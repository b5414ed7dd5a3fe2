// Ends its object a fixed time after it first runs: destroyed, or handed back
// to the object cache.
#pragma once
#include "engine/core/component.h"
#include "engine/core/routine.h"

class 自动销毁 : public eng::Comp<自动销毁> {
 public:
  float 生命周期 = 1;
  float 当前时间 = 1;
  bool 是否回收进入缓存 = false;

  void on_first_run() override;

 private:
  eng::Routine 倒计时();
};
