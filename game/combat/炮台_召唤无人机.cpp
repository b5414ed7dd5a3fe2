#include "game/combat/炮台_召唤无人机.h"

void 炮台_召唤无人机::初始化() {
  // The turret's only routine is the summoning; a repeated set-up ends the earlier one.
  stop_all_routines();
  if (攻击) 攻击->删除召唤物();
  攻击 = std::make_shared<攻击方式_召唤>(召唤物, object().ref(), 阵营);
  攻击->宿主 = eng::Ref<eng::Component>(this);
  攻击->开始召唤();
}

void 炮台_召唤无人机::on_destroy() {
  if (攻击) 攻击->删除召唤物();
}
