// The mine: thrown by one impulse and slowed by drag until it lies still;
// it goes off at the first valid contact (its hooks spawn the explosion).
// Its renderers show the camp: green for the player's side, red otherwise.
#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"
#include "game/combat/子弹飞行_推力.h"

class 子弹_地雷 : public eng::Comp<子弹_地雷, 子弹飞行_推力> {
 public:
  std::vector<eng::Ref<eng::SpriteRenderer>> 需要修改颜色的渲染器;

  static constexpr eng::Color 友方颜色 = eng::Color::rgb8(119, 255, 74, 100);
  static constexpr eng::Color 敌方颜色 = eng::Color::rgb8(255, 87, 73, 100);

  void on_first_run() override;
};
