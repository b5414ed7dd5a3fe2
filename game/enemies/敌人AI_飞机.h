// The plane: it keeps the heading it had when it appeared and flies straight
// on, turning only its emitter toward the target and firing bursts whenever
// the target is within range, until it strays too far from the player and
// is removed.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/伤害参数类.h"
#include "game/combat/攻击方式_连射.h"
#include "game/enemies/敌人AI_连射基础.h"

class 敌人AI_飞机 : public eng::Comp<敌人AI_飞机, 敌人AI_连射基础> {
 public:
  /// Distance to the target at the last frame.
  float 距离 = 0;

  /// 初始化, the emitter default, facing the player, then the continuous burst routine.
  void on_first_run() override;
  /// Aims the emitter, fires only while in range, flies straight on.
  void on_frame() override;
};
