// What a turret's launcher hears after each salvo ("事件"): which launcher
// fired and which projectile it fired. The weapon slot hands it on to its
// chips, which react to their turret's attacks.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"

class 炮台攻击事件 {
 public:
  /// The launcher that fired.
  eng::Ref<eng::Object> 炮台;
  /// The projectile template of the salvo.
  eng::Ref<eng::Object> 子弹;

  炮台攻击事件() = default;
  炮台攻击事件(eng::Ref<eng::Object> 炮台_, eng::Ref<eng::Object> 子弹_) : 炮台(炮台_), 子弹(子弹_) {}
};
