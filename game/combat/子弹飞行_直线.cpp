/*
 * Each activation resets the speed; a frame moves first and accelerates afterwards, so the first
 * step uses 速度 unchanged.
 */
#include "game/combat/子弹飞行_直线.h"

#include "engine/core/engine.h"

void 子弹飞行::on_enable() {
  子弹飞行基础::on_enable();
  当前速度 = 速度;
}

void 子弹飞行::on_first_run() { 自身 = object().ref(); }

void 子弹飞行::on_frame() {
  eng::Object* o = 自身.get();
  if (!o) return;
  const float dt = eng::dt();
  o->translate(eng::Vec3{o->up() * (当前速度 * dt), 0});
  if (当前速度 < 最大速度) 当前速度 += 加速度 * dt;
}
