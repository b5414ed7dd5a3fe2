/*
 * Prepares the body at creation; each activation draws a new speed and overwrites any velocity
 * left from earlier use.
 */
#include "game/combat/子弹飞行_推力.h"

#include "engine/core/engine.h"

void 子弹飞行_推力::on_create() {
  eng::Body* b = object().get<eng::Body>();
  if (!b) b = object().add<eng::Body>();
  b->kinematic = false;
  b->drag = 阻力;
  刚体 = b;
}

void 子弹飞行_推力::on_enable() {
  子弹飞行基础::on_enable();
  const float 速度 = eng::rng().range(推力范围.x, 推力范围.y);
  if (eng::Body* b = 刚体.get()) b->velocity = object().up() * 速度;
}
