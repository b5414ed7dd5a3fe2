// A hit-taking part of an enemy that forwards every hit to another enemy's
// attributes (a body part that wounds the body). The target applies its own
// multiplier, defence, body kind, events and death; this part's own health
// never changes through hits, and once the target is gone hits are swallowed.
// Scaling, registration and the periodic recomputation are inherited.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "game/enemies/敌人属性.h"

class 敌人_伤害转移 : public eng::Comp<敌人_伤害转移, 敌人属性> {
 public:
  /// The attributes that receive the hits.
  eng::Ref<敌人属性> 转移目标;

  void 生命变化(std::shared_ptr<伤害参数类> 伤害参数) override;
};
