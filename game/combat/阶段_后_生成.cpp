/*
 * Ends a projectile's stage: 已生成_ is set before spawning and sending, so a further 阶段_后 call
 * returns at once, and the projectile ends last.
 */
#include "game/combat/阶段_后_生成.h"

#include "engine/core/engine.h"
#include "game/combat/子弹飞行基础.h"
#include "game/core/消息.h"
#include "game/core/物品缓存.h"

void 阶段_后_生成::阶段_后() {
  if (已生成_) return;
  已生成_ = true;
  if (const eng::Object* t = 生成物.get()) {
    eng::Object* o = 物品缓存::取_普通缓存组(t, object().position(), {0, 0, object().angle()}, nullptr);
    if (o && 伤害参数) eng::send(o, 消息::设置子弹伤害, 伤害参数);
  }
  if (!结束子弹) return;
  if (auto* 飞行 = object().get<子弹飞行基础>())
    飞行->结束();
  else
    eng::destroy(&object());
}
