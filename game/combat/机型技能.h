// What the vehicle kinds share: a vehicle kind sits on a part of the vehicle
// (the part moves onto the player when the vehicle is loaded), claims button 0
// of the skill bar when first enabled and sets it up with its own values.
#pragma once
#include "engine/core/object.h"
#include "game/player/技能基础.h"

class 机型技能 : public eng::Comp<机型技能, 技能基础> {
 public:
  /// The vehicle: the object the kind's part hangs under (the player in a run).
  eng::Object& 车体() const {
    eng::Object* p = object().parent();
    return p ? *p : object();
  }

 protected:
  /// Claims button 0 once; false while the skill is inert.
  bool 首次领取();
  bool 已领取_ = false;
};
