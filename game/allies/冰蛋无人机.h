// The ice-egg drone: it rams enemies (the damage volume on its template does
// the hurting). Once a second it looks for an enemy near it that is also
// near the player and homes in on it like a missile, accelerating; without
// a target it orbits the player at its own keep-away distance (6, varied by
// ±10 % per drone so a flock spreads out). Beyond the leash it lets go.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/core/消息.h"

class 冰蛋无人机 : public eng::Comp<冰蛋无人机> {
 public:
  /// Speed a fresh chase starts at, world units per second.
  float 初始速度 = 0;
  float 最大速度 = 10;
  /// Speed gained per second of chase.
  float 加速度 = 0.5f;
  /// Turn rates, degrees per second.
  float 旋转初速度 = 90;
  float 旋转最大速度 = 360;
  float 旋转加速度 = 180;
  /// Orbit radius around the player (varied at the first run).
  float 与玩家保持距离 = 6;
  /// Search radius around the drone.
  float 寻敌距离 = 8;
  /// Targets must be this close to the player.
  float 独立作战距离 = 12;
  /// Kept for content.
  eng::Vec3 默认位置;
  eng::Ref<eng::Object> player;
  eng::Ref<eng::Object> 目标物体;
  float 旋转速度 = 90;
  float 移动速度 = 0;
  /// Its child "显示".
  eng::Ref<eng::Object> 显示样式;

  冰蛋无人机() = default;
  冰蛋无人机(const 冰蛋无人机& o);

  static void messages(eng::MessageTable& t) { t.on<&冰蛋无人机::初始化_阵营>(消息::初始化_阵营); }

  /// Accepted from the summoner; the ice egg needs no camp.
  void 初始化_阵营(::阵营) {}
  /// Player, its look, its keep-away distance, and the search now and every second.
  void on_first_run() override;
  void on_frame() override;

  /// A new target (or none), with the chase speeds reset — also for the same target.
  void 设置目标(eng::Ref<eng::Object> target);
  /// Lets go beyond the leash, then takes the first enemy near it and near the player.
  void 寻敌();
};
