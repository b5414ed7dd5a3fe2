/*
 * After the base frame, each sprinting frame rewrites the contact volume's damage from the current
 * speeds.
 */
#include "game/combat/机型_战机_穿梭者.h"

#include "engine/core/math.h"
#include "game/combat/近战伤害_非子弹.h"
#include "game/player/玩家状态.h"

int 机型_战机_穿梭者::撞击伤害() const {
  return eng::to_int((当前冲刺速度 + 玩家状态::移动速度) * 移速与伤害比例);
}

void 机型_战机_穿梭者::on_frame() {
  机型_战机::on_frame();
  if (!冲刺中) return;
  if (近战伤害_非子弹* c = 碰撞伤害.get()) c->伤害 = 撞击伤害();
}
