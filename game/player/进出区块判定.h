// The player's zone relay: entering or leaving a volume tagged "触发区"
// calls "进入触发区" on that volume's object, both ways.
#pragma once
#include "engine/core/component.h"

class 进出区块判定 : public eng::Comp<进出区块判定> {
 public:
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;
  void on_trigger_exit(eng::Volume& self, eng::Volume& other) override;
  /// Zones relayed so far (entries and exits).
  int 转发次数 = 0;

 private:
  void 转发(eng::Volume& other);
};
