// A wingman: an allied unit that flies with the player and picks its own
// fights. Every 寻敌频率 seconds it drops a target once it has strayed more
// than 独立作战距离 from the player, and without one takes the first enemy
// (for a wingman of the player's camp; the first "Player" for an enemy's
// wingman) within 寻敌距离 of itself that is also within 独立作战距离 of the
// player. A wingman of camp 友方 never takes a target. It flies toward its
// target, or back to the player without one; wingmen overlapping each other
// drift apart.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "game/allies/防御塔基础.h"

class 僚机基础 : public eng::Comp<僚机基础, 防御塔基础> {
 public:
  /// A target must be this close to the player; a wingman farther out drops its target.
  float 独立作战距离 = 10;
  /// Kept for content (the flight does not use it).
  float 攻击半径 = 3;
  /// Search radius around the wingman.
  float 寻敌距离 = 8;
  /// World units per second.
  float 移动速度 = 4;
  /// Seconds between searches.
  float 寻敌频率 = 1;
  /// Turn blend per frame at 60 fps.
  float 旋转速度_插值 = 0.01f;
  /// Kept for content (the flight does not use them).
  float 战斗距离 = 0;
  float 距离 = 0;
  eng::Ref<eng::Object> 目标;

  僚机基础() = default;
  僚机基础(const 僚机基础& o)
      : eng::Comp<僚机基础, 防御塔基础>(o),
        独立作战距离(o.独立作战距离),
        攻击半径(o.攻击半径),
        寻敌距离(o.寻敌距离),
        移动速度(o.移动速度),
        寻敌频率(o.寻敌频率),
        旋转速度_插值(o.旋转速度_插值),
        战斗距离(o.战斗距离),
        距离(o.距离) {}

  /// The tower start, then a search now and every 寻敌频率 seconds.
  void on_first_run() override;
  /// Drifts away from other allies it overlaps.
  void on_trigger_stay(eng::Volume& self, eng::Volume& other) override;

  /// One search (see the header).
  void 寻敌();
  /// One frame of flight: turn toward the target (or the player) and move along the nose.
  void 作战();
};
