// A weapon box lying in the world: its first child is a ready weapon. The
// first weapon slot its trigger volume touches takes the weapon in place of
// its turret (the weapon keeps its set-up, and its target search is switched
// on); then the box goes.
#pragma once
#include "engine/core/component.h"

class 武器箱 : public eng::Comp<武器箱> {
 public:
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

 private:
  bool 已用_ = false;
};
