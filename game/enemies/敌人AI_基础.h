// The base of every enemy behaviour: the link to the enemy's attributes, the
// current target (the player when the search finds nothing), a periodic
// target search, and removal of enemies that stray too far from the player.
//
// A kind calls 初始化() once when its behaviour starts (from on_first_run).
// 初始化 also makes sure the enemy's attributes have entered play, so a
// behaviour may start before its 敌人属性 has run.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/combat/寻敌标签.h"
#include "game/combat/自动寻敌.h"

class 敌人属性;

class 敌人AI_基础 : public eng::Comp<敌人AI_基础> {
 public:
  /// Distance from the player beyond which the enemy is removed; 0 or less disables.
  float 过远自动销毁 = 50;
  float 寻敌半径 = 7;
  /// Seconds between target searches.
  float 寻敌频率 = 0.5f;
  std::vector<寻敌标签> 标签{寻敌标签::Player, 寻敌标签::友方};
  /// The behaviour may move and attack.
  bool 是否自由移动 = true;
  eng::Ref<敌人属性> 属性;
  eng::Ref<eng::Object> 目标;
  /// Built by 初始化 around this object.
  std::shared_ptr<::自动寻敌> 寻敌;

  /// Attributes, target, finder, and the two periodic checks (removal every 3 s from 5 s,
  /// search every 寻敌频率 s from now).
  void 初始化();
  /// 目标 = the nearest tagged creature within the radius, or the player.
  void 自动寻敌();
  /// Removes (not kills) the enemy when it is too far from the player.
  void 自动销毁();

  /// The live target, replaced by the player when it is gone; may still be none.
  eng::Object* 当前目标();
  /// The move speed factor of the attributes (1 without attributes).
  float 移速() const;
  /// The player object, if any.
  static eng::Object* 玩家();

 protected:
  /// Parts of 初始化 for kinds that start differently (the ice ball).
  void 连接属性();
  void 建立寻敌();
  void 开始自动销毁();
};
