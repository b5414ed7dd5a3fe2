// The defended base of the defence mode: when its object dies the run is over.
#pragma once
#include "engine/core/component.h"
#include "engine/core/message.h"
#include "game/core/消息.h"

class 基地 : public eng::Comp<基地> {
 public:
  /// The base has fallen: the run ends.
  void 敌人死亡();
  static void messages(eng::MessageTable& t) { t.on<&基地::敌人死亡>(消息::敌人死亡); }
};
