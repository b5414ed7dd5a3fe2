// Weak paralysis: once per attribute period while it lasts, a creature cannot
// move (a slow of 100) and the player is slowed by 100 percent points.
#pragma once
#include "game/combat/Buff基础.h"

class Buff_弱效麻痹 : public eng::Comp<Buff_弱效麻痹, Buff基础> {
 public:
  void on_first_run() override;
  /// This period's hold on the target.
  void 麻痹();
};
