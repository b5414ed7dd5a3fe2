/*
 * Passes each entering object to a melee pattern; contacts before set-up do nothing.
 */
#include "game/combat/炮台_横锯.h"

#include "engine/core/physics.h"

void 炮台_横锯::初始化() { 攻击 = std::make_shared<攻击方式_近战>(获取伤害参数类(), 推力); }

void 炮台_横锯::on_trigger_enter(eng::Volume&, eng::Volume& other) {
  if (攻击) 攻击->攻击(&other.object());
}
