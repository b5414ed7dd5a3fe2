// Body kinds of enemies, allies and buildings; the damage calculation weighs
// each damage type against the receiver's body kind.
#pragma once

enum class 敌人种类_结构 : int {
  无特别 = 0,  // nothing special
  肉体 = 1,    // flesh
  机械 = 2,    // mechanical
  能量体 = 3,  // energy body
  护盾 = 4,    // shield
};
