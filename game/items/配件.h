// A part pickup lying in the world: it carries a turret of the catalogue by
// ID and installs it into the first weapon slot of its position that its
// trigger volume touches, replacing the slot's turret, then goes; the view
// hears of it through the presentation port (配件已安装).
#pragma once
#include "engine/core/component.h"
#include "game/core/配件类.h"

class 配件 : public eng::Comp<配件> {
 public:
  /// The slot position the carried turret fits.
  配件部位 安装部位 = 配件部位::攻击A;
  /// Catalogue ID of the carried turret.
  int ID = 0;

  /// Carries row ID: its position is the row's, and its child "sprite" shows the row's picture.
  void 设置ID(int ID_);

  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

 private:
  bool 已用_ = false;
};
