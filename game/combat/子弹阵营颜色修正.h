// Colours a projectile by its camp tag, 0.1 s after it first runs (so the
// spawner's record and with it the tag have arrived).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/line_renderer.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"

class 子弹阵营颜色修正 : public eng::Comp<子弹阵营颜色修正> {
 public:
  /// Line renderers (the game's drawn materials: trails, beams).
  std::vector<eng::Ref<eng::LineRenderer>> 材质组;
  std::vector<eng::Ref<eng::SpriteRenderer>> 图片组;
  eng::Color 敌人颜色 = eng::Color::rgb8(255, 87, 73);
  eng::Color 友方颜色 = eng::Color::rgb8(119, 255, 74);
  eng::Color 玩家颜色 = eng::Color::rgb8(255, 255, 255);

  void on_first_run() override;
  /// The colour the object's tag calls for.
  eng::Color 当前颜色() const;
  /// Sets 当前颜色 on every material and sprite.
  void 修改颜色();
};
