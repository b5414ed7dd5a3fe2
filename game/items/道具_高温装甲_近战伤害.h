// The heat aura's damage: a melee volume around the player that is off
// except for 0.1 s at each strike, when everything inside it is struck once
// with the strike's damage (launcher the aura, attacker the player) and
// pushed away. The aura belongs to the heat armour item, which sets the
// damage of each strike.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/physics.h"
#include "game/combat/子弹属性.h"
#include "game/combat/攻击方式_近战.h"
#include "game/core/伤害参数类.h"

class 道具_高温装甲_近战伤害 : public eng::Comp<道具_高温装甲_近战伤害, 子弹属性> {
 public:
  /// How long the volume stays on at a strike.
  static constexpr double k开启时长 = 0.1;

  ::阵营 阵营 = ::阵营::Player;
  伤害参数类型 类型 = 伤害参数类型::火伤害;
  float 推力 = 0;
  /// The strike (its record built at start).
  std::shared_ptr<攻击方式_近战> 近战;
  eng::Ref<eng::Volume> coll;

  道具_高温装甲_近战伤害() = default;
  道具_高温装甲_近战伤害(const 道具_高温装甲_近战伤害& o)
      : eng::Comp<道具_高温装甲_近战伤害, 子弹属性>(o), 阵营(o.阵营), 类型(o.类型), 推力(o.推力) {}

  /// Its volume, off until a strike.
  void on_create() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

  /// One strike of 伤害: the volume on for 0.1 s, then off.
  void 攻击(int 伤害);
  /// Builds the strike's record when it has none.
  void 准备();
  /// Whether a strike is on now.
  bool 开启中() const;
};
