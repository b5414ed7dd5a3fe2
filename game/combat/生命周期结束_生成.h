// Spawns an object when its flight projectile's lifetime runs out, handing it
// the projectile's record.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/combat/生命周期结束事件基础.h"

class 生命周期结束_生成 : public eng::Comp<生命周期结束_生成, 生命周期结束事件基础> {
 public:
  eng::Ref<eng::Object> 生成物;
  bool 只允许一次 = false;

  void 事件() override;

 private:
  bool 已使用_ = false;
};

/// Shared by both spawn hooks: an active instance of 模板 at 位置/角度 (no parent)
/// that has received "设置子弹伤害" with 参数 (when there is one); none without a template.
eng::Object* 子弹钩子_生成(const eng::Object* 模板, eng::Vec3 位置, float 角度,
                           const std::shared_ptr<伤害参数类>& 参数);
