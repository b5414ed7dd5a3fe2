// A clone of the purple egg's clone dash: it fades in, turns to its shadow
// look, waits about a second plus its own start delay, then dashes straight
// ahead along its up axis (where the player stood) until its life runs out.
// The harm it does comes from its template's contact volume.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"

class 紫蛋攻击_分身冲击 : public eng::Comp<紫蛋攻击_分身冲击> {
 public:
  eng::SpriteMaterial 默认材质 = eng::SpriteMaterial::Default;
  eng::SpriteMaterial 阴影材质 = eng::SpriteMaterial::Shadow;
  /// Dash speed, world units per second.
  float 移动速度 = 10;
  /// Seconds until the clone goes.
  float 生命周期 = 4;
  /// Range of the start delay, seconds.
  eng::Vec2 行动延迟区间{0, 0.5f};
  /// Its picture (its own sprite when none).
  eng::Ref<eng::SpriteRenderer> SR;
  /// Counts up from −1, so the dash starts about a second after the delay.
  float time = -1;
  float 行动延迟 = 0;
  /// The shadow look is still to be put on.
  bool b = true;

  void on_first_run() override;
  void on_frame() override;
};
