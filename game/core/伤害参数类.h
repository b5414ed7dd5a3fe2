// The damage record every hit carries from the attacker to the receiver,
// with its damage types and camps. A negative amount heals.
#pragma once
#include <cstdint>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

enum class 伤害参数类型 : int { 物理伤害 = 0, 雷电伤害 = 1, 火伤害 = 2, 能量伤害 = 3, 腐蚀伤害 = 4 };

/// The attacker's side. 友方 is neutral in hit routing: it damages buildings only.
enum class 阵营 : int { Player = 0, 敌人 = 1, 友方 = 2 };

/// Passed by reference (std::shared_ptr<伤害参数类>); whoever changes the amount
/// for a single receiver works on a copy, so one record can serve many hits.
class 伤害参数类 {
 public:
  int32_t 伤害 = 0;
  伤害参数类型 类型 = 伤害参数类型::物理伤害;
  /// The object that fired; projectiles take their start position and angle from it.
  eng::Ref<eng::Object> 发射器;
  /// The side's principal object (for the player's turrets, the player's vehicle).
  eng::Ref<eng::Object> 发起;
  /// The aimed-at or actual victim; receivers set it to themselves.
  eng::Ref<eng::Object> 目标;
  /// Hit point; zero means unset, and receivers then use their own position.
  eng::Vec3 判断点;
  ::阵营 阵营 = ::阵营::Player;

  伤害参数类(int32_t 伤害, 伤害参数类型 类型, eng::Ref<eng::Object> 发射器, eng::Ref<eng::Object> 发起,
             eng::Ref<eng::Object> 目标, ::阵营 阵营);
  伤害参数类(int32_t 伤害, 伤害参数类型 类型, eng::Ref<eng::Object> 发射器, eng::Ref<eng::Object> 发起,
             eng::Ref<eng::Object> 目标, ::阵营 阵营, eng::Vec3 判断点);
  /// Copies all seven fields.
  伤害参数类(const 伤害参数类&) = default;
  伤害参数类& operator=(const 伤害参数类&) = default;

  /// The hit point, or 自身位置 when it is unset (zero).
  eng::Vec3 取判断点(eng::Vec3 自身位置) const { return 判断点 == eng::Vec3{} ? 自身位置 : 判断点; }
};
