// The drone launcher: summons its drones one after another; they go with it.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/combat/攻击方式_召唤.h"
#include "game/combat/炮台基础.h"

class 炮台_召唤无人机 : public eng::Comp<炮台_召唤无人机, 炮台基础> {
 public:
  /// The drone templates, summoned in this order.
  std::vector<eng::Ref<eng::Object>> 召唤物;
  /// The summon pattern (built on "初始化").
  std::shared_ptr<攻击方式_召唤> 攻击;

  炮台_召唤无人机() = default;
  炮台_召唤无人机(const 炮台_召唤无人机& o) : eng::Comp<炮台_召唤无人机, 炮台基础>(o), 召唤物(o.召唤物) {}

  /// Summons the drones (a repeated set-up first removes the earlier ones).
  void 初始化() override;
  /// Destroys every drone it summoned.
  void on_destroy() override;
};
