// The end of a projectile on "阶段_后": spawns its explosion (or any other
// object) where the projectile is, hands it the projectile's record, and ends
// the projectile (handed back through its flight base when it has one).
#pragma once
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/combat/子弹属性.h"
#include "game/core/消息.h"

class 阶段_后_生成 : public eng::Comp<阶段_后_生成, 子弹属性> {
 public:
  /// Template to create (none: the projectile only ends).
  eng::Ref<eng::Object> 生成物;
  /// Also end the projectile.
  bool 结束子弹 = true;

  static void messages(eng::MessageTable& t) { t.on<&阶段_后_生成::阶段_后>(消息::阶段_后); }

  /// At most once.
  virtual void 阶段_后();

 private:
  bool 已生成_ = false;
};
