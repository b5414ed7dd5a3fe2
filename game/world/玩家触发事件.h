// A trigger zone in the map that counts like a dying enemy each time the
// player crosses its edge: the player's sensor tells it "进入触发区" both on
// entering and on leaving, and it then runs the after-death procedure.
#pragma once
#include "engine/core/message.h"
#include "game/core/消息.h"
#include "game/enemies/敌人死亡后.h"

class 玩家触发事件 : public eng::Comp<玩家触发事件, 敌人死亡后> {
 public:
  float 半径 = 1;

  /// Gives the object its sphere trigger (radius 半径, local centre (0, 0, 5)) and the tag "触发区".
  void on_first_run() override;
  void 进入触发区();

  static void messages(eng::MessageTable& t) { t.on<&玩家触发事件::进入触发区>(消息::进入触发区); }
};
