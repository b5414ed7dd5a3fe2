/*
 * Turns the object every frame and passes overlapping objects to its melee pattern; contacts
 * before set-up do nothing.
 */
#include "game/combat/炮台_水枪.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"

void 炮台_水枪::初始化() { 近战 = std::make_shared<攻击方式_近战>(获取伤害参数类(), 推力); }

void 炮台_水枪::on_frame() { object().set_local_angle(object().local_angle() + 旋转速度 * eng::dt()); }

void 炮台_水枪::on_trigger_stay(eng::Volume&, eng::Volume& other) {
  if (近战) 近战->攻击(&other.object());
}
