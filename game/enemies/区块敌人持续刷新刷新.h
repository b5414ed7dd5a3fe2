// One continuous spawn row of a map block: a wave of 每波数量 × 敌人 every
// 刷新频率 seconds while the player is in that block, from difficulty level
// 最低出现难度 on.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"

struct 区块敌人持续刷新刷新 {
  /// Enemy template.
  eng::Ref<eng::Object> 敌人;
  /// Seconds between waves.
  float 刷新频率 = 10;
  int 每波数量 = 1;
  /// Lowest difficulty level at which the row spawns.
  int 最低出现难度 = 1;
  /// Seconds left until the next wave; 0: the first wave comes as soon as the player is in.
  float 冷却时间 = 0;
};
