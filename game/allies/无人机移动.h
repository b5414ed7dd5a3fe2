// The moves every drone is made of: stepping away from the player when it
// crowds the vehicle, easing toward a point, circling a point, the homing
// turn of the ice-egg and gear drones, and the search for an enemy near the
// player. All in the play plane.
#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace 无人机移动 {

/// How near the player a drone may come before it steps away.
inline constexpr float k贴近距离 = 2;
/// The step away from the player, world units per frame (5 % of a 3-unit step).
inline constexpr float k后退步长 = 0.15f;

/// Steps k后退步长 straight away from 中心 (nothing when both positions coincide).
void 后退(eng::Object& 物体, eng::Vec2 中心);
/// Moves toward 目标 by the fraction clamp01(系数) of the way.
void 靠近(eng::Object& 物体, eng::Vec2 目标, float 系数);
/// Turns the object's position about 中心 around the world z axis by 角度 degrees; its heading
/// turns with it.
void 环绕(eng::Object& 物体, eng::Vec2 中心, float 角度);
/// The homing missile's turn: while the heading is more than one step of 旋转速度 off the
/// direction to 目标, 旋转速度 grows by 旋转加速度 × frame time up to 旋转最大速度 and the
/// object turns by at most one step; once within a step, 旋转速度 falls back to 旋转初速度.
void 追踪转向(eng::Object& 物体, eng::Vec3 目标, float& 旋转速度, float 旋转初速度, float 旋转最大速度,
              float 旋转加速度);
/// The first object tagged "敌人" among the volumes within 寻敌距离 of 物体 (in the order the
/// overlap query returns them) that lies nearer than 独立作战距离 to 玩家; null when none.
eng::Object* 寻找敌人(const eng::Object& 物体, float 寻敌距离, const eng::Object& 玩家, float 独立作战距离);
/// An attack wait: 间隔 / 攻击速度, or the plain 间隔 when the speed is not positive and finite
/// (then the attack itself is skipped too).
double 攻击等待(float 间隔, float 攻击速度);
/// Whether an attack speed lets the drone attack: positive and finite.
bool 可以攻击(float 攻击速度);

}  // namespace 无人机移动
