// Relays a projectile's record, scaled, to another object (usually a child:
// the middle stage of a three-stage projectile, an explosion part).
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/core/伤害参数类.h"
#include "game/core/消息.h"

class 子弹伤害参数传递 : public eng::Comp<子弹伤害参数传递> {
 public:
  eng::Ref<eng::Object> 传递目标;
  float 伤害倍数 = 1;
  int 伤害增加 = 0;
  /// The record received (unchanged).
  std::shared_ptr<伤害参数类> 伤害参数;

  static void messages(eng::MessageTable& t) { t.on<&子弹伤害参数传递::设置子弹伤害>(消息::设置子弹伤害); }

  /// Stores the record, tags its object by camp, and sends 传递目标 a copy whose
  /// 伤害 = trunc(伤害倍数 × 伤害 + 伤害增加) (single precision, saturated).
  virtual void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数);
};
