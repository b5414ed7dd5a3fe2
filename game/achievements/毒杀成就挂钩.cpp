/*
 * Passes its enemy's death records to a judge made for each one. Removal on destruction names the
 * same handler and instance as the subscription, so the event does not go on calling a destroyed
 * hook.
 */
#include "game/achievements/毒杀成就挂钩.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/achievements/成就基础.h"
#include "game/core/事件记录.h"
#include "game/enemies/敌人属性.h"

void 毒杀成就挂钩::on_create() {
  if (敌人属性* a = object().get<敌人属性>()) a->死亡触发事件.add<&毒杀成就挂钩::敌人死亡>(this);
  else eng::log_warning("毒杀成就挂钩: " + object().name + " 不是敌人, 没有死亡事件可挂");
}

void 毒杀成就挂钩::on_destroy() {
  if (敌人属性* a = object().get<敌人属性>()) a->死亡触发事件.remove<&毒杀成就挂钩::敌人死亡>(this);
}

void 毒杀成就挂钩::敌人死亡(事件_敌人死亡类& 事件) { 成就_我比你更毒呢().成就判断(事件); }
