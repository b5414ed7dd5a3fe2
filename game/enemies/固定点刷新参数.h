// One fixed-point entry of an area spawner: its generator spawns 波次 waves
// of 敌人 at the reference object's position.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"

struct 固定点刷新参数 {
  /// Enemy template.
  eng::Ref<eng::Object> 敌人;
  /// Number of waves; 0 or less: unlimited.
  int 波次 = 1;
  /// Seconds between waves (before jitter).
  float 刷新频率 = 10;
  int 每波数量 = 1;
  /// Whose position is the base of each wave.
  eng::Ref<eng::Object> 参考坐标;
};
