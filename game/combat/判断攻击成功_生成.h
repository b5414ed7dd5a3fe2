// Spawns an object at every valid hit of its projectile (an explosion, a
// sub-munition), handing it the projectile's record.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/combat/判断攻击成功事件基础.h"

class 判断攻击成功_生成 : public eng::Comp<判断攻击成功_生成, 判断攻击成功事件基础> {
 public:
  /// Template to create (nothing happens without one).
  eng::Ref<eng::Object> 生成物;
  /// Removes the hook after its first spawn.
  bool 只允许一次 = false;

  /// Creates 生成物 at this object's position and angles without parent, sends it
  /// "设置子弹伤害" with the stored record and activates it.
  void 事件() override;

 private:
  bool 已使用_ = false;
};
