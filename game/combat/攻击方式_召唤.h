// The summon pattern: creatures (drones, wingmen) created one after another
// at the launcher, each told its camp with "初始化"; the pattern tracks them
// so that its owner can remove them when it goes.
#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/伤害参数类.h"
#include "game/combat/攻击方式.h"

class 攻击方式_召唤 : public eng::Comp<攻击方式_召唤, 攻击方式> {
 public:
  ::阵营 阵营 = ::阵营::Player;
  /// Where the creatures appear, turned and scaled like it.
  eng::Ref<eng::Object> 发射器;
  /// The creature templates, summoned in this order.
  std::vector<eng::Ref<eng::Object>> 召唤;
  /// What was summoned (entries may have gone since).
  std::vector<eng::Ref<eng::Object>> 召唤物;

  攻击方式_召唤() = default;
  /// A copy starts with nothing summoned.
  攻击方式_召唤(const 攻击方式_召唤& o);
  攻击方式_召唤(std::vector<eng::Ref<eng::Object>> 召唤, eng::Ref<eng::Object> 发射器, ::阵营 阵营);

  /// Starts 召唤_全部 (run by 运行).
  void 开始召唤();
  /// 0.1 s, then every template in order, 1 s apart: an instance at the launcher's
  /// position and angle, "播放" to the launcher, "初始化" with the camp to the creature, its
  /// scale the launcher's world scale. Ends early when the launcher is gone.
  eng::Routine 召唤_全部();
  /// Destroys every summoned object that still exists and forgets them all.
  void 删除召唤物();
};
