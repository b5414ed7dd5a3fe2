// Spawns an object after a valid contact of its object: once, or at every
// valid hit; at this object or at the touched object. The spawned object
// gets no record from it.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "game/combat/子弹属性.h"

class 碰撞判定后 : public eng::Comp<碰撞判定后, 子弹属性> {
 public:
  enum class 生成方式类型 : int { 只一次 = 0, 每次判断成功 = 1 };
  enum class 生成位置类型 : int { 在当前物体生成 = 0, 在碰撞点生成 = 1 };

  生成方式类型 生成方式 = 生成方式类型::只一次;
  生成位置类型 生成位置 = 生成位置类型::在当前物体生成;
  eng::Ref<eng::Object> 物体;
  bool 启用 = true;

  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;
  /// One contact with 目标 (what a trigger enter does).
  void 碰撞(eng::Object* 目标);
};
