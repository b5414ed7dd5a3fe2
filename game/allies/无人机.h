// The combat drone: summoned by a drone launcher and told its camp with
// "初始化", it follows the player, takes the first enemy near it that is
// also near the player (the leash, 独立作战距离), faces it and fires one
// salvo of its burst pattern per attack interval. It never crowds the
// player: nearer than 2 it steps back. An enemy-camp drone (the carrier
// boss's) only takes the player as its target and never fires.
//
// Player-side drones carry no attributes and no volume; a drone whose
// template gives it 敌人属性 takes its attack speed from them, and an attack
// speed that is not positive skips the salvo and waits the plain interval.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/combat/攻击方式_连射.h"
#include "game/combat/炮台基础.h"
#include "game/core/消息.h"
#include "game/enemies/敌人属性.h"

class 无人机 : public eng::Comp<无人机, 炮台基础> {
 public:
  /// Follow speed factor.
  float 移动速度 = 3;
  /// Targets must be this close to the player.
  float 独立作战距离 = 5;
  /// Search radius around the drone.
  float 寻敌距离 = 3;
  /// It closes in on its target until this distance.
  float 攻击半径 = 1;
  /// Kept for content.
  bool 是否自动寻敌 = true;
  /// Seconds between attacks.
  float 攻击间隔 = 1;
  /// Shots per salvo.
  int 弹幕数 = 2;
  /// Seconds between the shots of a salvo.
  float 射击间隔 = 0.2f;
  /// The player's vehicle (taken on "初始化").
  eng::Ref<eng::Object> player;
  /// Distance to the player, this frame.
  float 距离 = 0;
  /// Distance to the target, this frame.
  float 战斗距离 = 0;
  /// Its burst pattern (built on "初始化").
  std::shared_ptr<攻击方式_连射> 攻击;
  /// Its own attributes, if the template gives it any.
  eng::Ref<敌人属性> 属性;

  无人机() = default;
  无人机(const 无人机& o);

  static void messages(eng::MessageTable& t) { t.on<&无人机::初始化_阵营>(消息::初始化_阵营); }

  /// The summoner's camp: player, camp and attributes, the burst pattern, the search-and-attack
  /// routine, and its volume (if any) off for 0.2 s.
  void 初始化_阵营(::阵营 c);
  void on_frame() override;

  /// The attack speed its waits are divided by: its attributes', or 1 without.
  float 当前攻击速度() const;

 private:
  eng::Routine 寻敌攻击();
};
