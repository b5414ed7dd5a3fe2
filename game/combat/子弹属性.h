// The common base of every object that deals hits (projectiles, explosions,
// melee volumes, beams): it holds the damage record, takes the camp's tag
// when it receives the record, tells valid victims by their tag and the
// record's camp, delivers hits to the right receiver and pushes them.
//
// Receivers: enemies, buildings, allies and shields take a hit as the named
// message "生命变化" with a std::shared_ptr<伤害参数类> (a copy of this
// object's record, its 判断点 set); the player takes it through the player
// state's static intake, 玩家状态::生命变化(const 伤害参数类&), called
// directly. A receiver that changes the amount works on its own copy.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/core/伤害参数类.h"
#include "game/core/消息.h"

class 子弹属性 : public eng::Comp<子弹属性> {
 public:
  /// Decides which tag the object takes when it receives its record.
  enum class 物体类型 : int { 子弹 = 0, 生物 = 1 };

  物体类型 _物体类型 = 物体类型::子弹;
  /// The record this object deals; empty until "设置子弹伤害" arrives.
  std::shared_ptr<伤害参数类> 伤害参数;

  子弹属性() = default;
  /// A copied object gets its own copy of the record, so changing one
  /// projectile's record in place never reaches another projectile.
  子弹属性(const 子弹属性& o);

  static void messages(eng::MessageTable& t) { t.on<&子弹属性::设置子弹伤害>(消息::设置子弹伤害); }

  /// Stores the record (shared, not copied) and takes the camp's tag: Player
  /// gives "友方子弹" / "友方", 敌人 gives "敌人子弹" / "敌人" by object kind;
  /// 友方 leaves the tag as it is. Kinds may extend it; they call this first.
  virtual void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数);

  /// The hit filter: the touched object when it is a valid victim of this
  /// object's record, else null. Deals nothing.
  eng::Object* 判断攻击(eng::Object* 目标) const;

  /// The hit: routes a copy of the record, its 判断点 set to 判断点, to the
  /// receiver the touched object's tag and the record's camp call for, and
  /// pushes the receiver where the routing says so. True when a hit was
  /// delivered (what damaging objects count as a successful hit).
  bool 判断攻击(eng::Object* 目标, eng::Vec3 判断点, float 推力);

  /// Pushes the target away from this object: its rigid body's velocity
  /// loses (this position − target position, normalised) × 推力. Nothing
  /// happens for 推力 0, without a body, on a kinematic body, or when both
  /// positions coincide.
  void 推力计算(eng::Object* 目标, float 推力) const;
};
