/*
 * Moves the rocket by translation while a timer armed at the first run ends the flight.
 */
#include "game/combat/子弹_导弹.h"

#include "engine/core/engine.h"
#include "game/core/消息.h"

void 子弹_导弹::on_first_run() {
  after(飞行时间, [this] {
    if (是否穿透 || 已结束()) return;
    是否移动 = false;
    停止 = true;
    eng::send(&object(), 消息::阶段_后);
  });
}

void 子弹_导弹::on_frame() {
  if (!是否移动) return;
  const float dt = eng::dt();
  // Tested before adding, so the speed can settle up to one frame's gain above 飞行最高速度.
  if (飞行速度 < 飞行最高速度) 飞行速度 += 飞行加速度 * dt;
  object().translate(eng::Vec3{object().up() * (飞行速度 * dt), 0});
}
