/*
 * Places a cached instance of the template at the ending projectile's position and angle, and
 * hands it the damage record before activating it.
 */
#include "game/combat/生命周期结束_生成.h"

#include "engine/core/engine.h"
#include "game/core/消息.h"
#include "game/core/物品缓存.h"

eng::Object* 子弹钩子_生成(const eng::Object* 模板, eng::Vec3 位置, float 角度,
                           const std::shared_ptr<伤害参数类>& 参数) {
  if (!模板) return nullptr;
  eng::Object* o = 物品缓存::取_普通缓存组(模板, 位置, {0, 0, 角度}, nullptr);
  if (!o) return nullptr;
  if (参数) eng::send(o, 消息::设置子弹伤害, 参数);
  o->set_active(true);
  return o;
}

void 生命周期结束_生成::事件() {
  if (已使用_ || !生成物) return;
  if (只允许一次) {
    已使用_ = true;  // marked at once: a second raise in this step spawns nothing
    退订();
    eng::destroy(this);
  }
  // Still reads this component after eng::destroy, which therefore must not free it at once.
  子弹钩子_生成(生成物.get(), object().position(), object().angle(), 伤害参数);
}
