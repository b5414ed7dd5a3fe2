/*
 * Ties a hook to its object's flight; without a flight component nothing is subscribed.
 */
#include "game/combat/生命周期结束事件基础.h"

#include "engine/core/engine.h"
#include "game/combat/子弹飞行基础.h"

void 生命周期结束事件基础::on_first_run() {
  if (auto* 飞行 = object().get<子弹飞行基础>()) 订阅(飞行->生命周期结束事件, *飞行);
}
