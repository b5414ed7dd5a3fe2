// The water gun: spins about its axis and strikes every volume that stays in
// its trigger volume, once per physics step.
#pragma once
#include <memory>

#include "game/combat/攻击方式_近战.h"
#include "game/combat/炮台基础.h"

class 炮台_水枪 : public eng::Comp<炮台_水枪, 炮台基础> {
 public:
  float 推力 = 1;
  /// Degrees per second.
  float 旋转速度 = 100;
  /// The melee pattern (built on "初始化").
  std::shared_ptr<攻击方式_近战> 近战;

  炮台_水枪() = default;
  炮台_水枪(const 炮台_水枪& o) : eng::Comp<炮台_水枪, 炮台基础>(o), 推力(o.推力), 旋转速度(o.旋转速度) {}

  void 初始化() override;
  void on_frame() override;
  void on_trigger_stay(eng::Volume& self, eng::Volume& other) override;
};
