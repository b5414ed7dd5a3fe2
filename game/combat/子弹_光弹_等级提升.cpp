#include "game/combat/子弹_光弹_等级提升.h"

#include "game/player/玩家状态.h"

void 子弹_光弹_等级提升::on_first_run() {
  子弹飞行::on_first_run();
  const float k = float(倍率(玩家状态::困难等级));
  速度 *= k;
  加速度 *= k;
  最大速度 *= k;
  // The speed set at activation was the unscaled one.
  当前速度 = 速度;
}
