// The saw: strikes whatever enters its trigger volume, pushing it away.
#pragma once
#include <memory>

#include "game/combat/攻击方式_近战.h"
#include "game/combat/炮台基础.h"

class 炮台_横锯 : public eng::Comp<炮台_横锯, 炮台基础> {
 public:
  float 推力 = 5;
  /// The melee pattern (built on "初始化").
  std::shared_ptr<攻击方式_近战> 攻击;

  炮台_横锯() = default;
  炮台_横锯(const 炮台_横锯& o) : eng::Comp<炮台_横锯, 炮台基础>(o), 推力(o.推力) {}

  void 初始化() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;
};
