// One random-placement entry of an area spawner: its generator spawns waves
// of 敌人 just outside the view.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"

struct 随机刷新参数 {
  /// Enemy template.
  eng::Ref<eng::Object> 敌人;
  /// Seconds between waves (before jitter).
  float 刷新频率 = 10;
  int 每波数量 = 1;
};
