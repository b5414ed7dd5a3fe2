// The reaper drone: a heavier drone with three burst patterns on its
// template (two guns and a missile rack). It follows the player, circling
// it when near, takes enemies near the player like the combat drone, closes
// in and circles its target; within 攻击半径 it fires a missile salvo and both
// guns at once, and waits the attack interval after the second gun's salvo.
// An enemy-camp reaper takes the player as its target.
#pragma once
#include <limits>

#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/combat/攻击方式_连射.h"
#include "game/combat/炮台基础.h"
#include "game/core/消息.h"
#include "game/enemies/敌人属性.h"

class 死神无人机 : public eng::Comp<死神无人机, 炮台基础> {
 public:
  float 移动速度 = 3;
  /// Targets must be this close to the player.
  float 独立作战距离 = 5;
  /// Search radius around the drone.
  float 寻敌距离 = 3;
  /// It fires, and circles its target, within this distance.
  float 攻击半径 = 1;
  /// Seconds between attacks.
  float 攻击间隔 = 1;
  /// Its three burst patterns, on objects of its template.
  eng::Ref<攻击方式_连射> 连射炮台1;
  eng::Ref<攻击方式_连射> 连射炮台2;
  eng::Ref<攻击方式_连射> 导弹;
  /// The player's vehicle (taken on "初始化").
  eng::Ref<eng::Object> player;
  float 距离 = 0;
  /// Distance to the target when it last had one; a fresh drone has none, so it starts far.
  float 战斗距离 = std::numeric_limits<float>::max();
  /// Its own attributes, if the template gives it any.
  eng::Ref<敌人属性> 属性;
  /// A salvo is being fired (it circles slower meanwhile).
  bool 正在攻击 = false;

  死神无人机() = default;
  死神无人机(const 死神无人机& o);

  static void messages(eng::MessageTable& t) { t.on<&死神无人机::初始化_阵营>(消息::初始化_阵营); }

  /// The summoner's camp: player, camp, attributes, each pattern's record in this camp, and
  /// the search and attack routines.
  void 初始化_阵营(::阵营 c);
  void on_frame() override;

  /// The attack speed its waits are divided by: its attributes', or its own.
  float 当前攻击速度() const;

 private:
  eng::Routine 寻敌();
  eng::Routine 攻击循环();
};
