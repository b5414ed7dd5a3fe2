// The producer: a pad that builds its product while the player stands on it.
// Each second with the player inside adds a second of building (and shows
// the building effect); each second without takes one back, down to 0. Once
// the building time is exceeded the product appears on the pad as its child;
// after that the pad only hides its effect.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"

class 生产机 : public eng::Comp<生产机> {
 public:
  /// The product's template.
  eng::Ref<eng::Object> 生产机_样式;
  /// Shown while building.
  eng::Ref<eng::Object> 特效;
  /// Seconds of building needed.
  float 建筑时间 = 3;
  /// The product, once made.
  eng::Ref<eng::Object> 当前生产机;
  float 当前建筑时间 = 0;
  /// The player is inside.
  bool 开始建筑 = false;

  生产机() = default;
  /// Copies the settings; a copy starts with nothing built.
  生产机(const 生产机& o)
      : eng::Comp<生产机>(o), 生产机_样式(o.生产机_样式), 特效(o.特效), 建筑时间(o.建筑时间) {}

  /// The building tick, every second.
  void on_first_run() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;
  void on_trigger_exit(eng::Volume& self, eng::Volume& other) override;

  /// One second of building (or of losing what was built).
  void 建筑();

 private:
  bool 已生产_ = false;
  void 显示特效(bool on);
};
