// The swift's sprint rams: while it is on, its contact damage grows with the
// speed, trunc((sprint speed + own speed) × 移速与伤害比例). It keeps turning.
#pragma once
#include "game/combat/机型_战机.h"

class 近战伤害_非子弹;

class 机型_战机_穿梭者 : public eng::Comp<机型_战机_穿梭者, 机型_战机> {
 public:
  float 移速与伤害比例 = 10;
  /// The vehicle's contact-damage volume.
  eng::Ref<近战伤害_非子弹> 碰撞伤害;

  机型_战机_穿梭者() { 锁定旋转 = false; }
  void on_frame() override;
  /// The ram damage at the present speeds.
  int 撞击伤害() const;
};
