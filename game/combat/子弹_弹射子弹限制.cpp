/*
 * Stores the start point, then re-aims the projectile in every frame spent outside the radius;
 * 弹射角度 90 means up to 45 degrees to either side.
 */
#include "game/combat/子弹_弹射子弹限制.h"

#include "engine/core/engine.h"
#include "game/core/物体相关处理.h"

void 子弹_弹射子弹限制::on_first_run() { 初始点 = object().position(); }

void 子弹_弹射子弹限制::on_frame() {
  eng::Object& o = object();
  if (eng::distance(o.position2(), 初始点.xy()) <= 弹射范围) return;
  const float z = 物体相关处理::计算两物角度(o, 初始点).z;
  o.set_angle(z + eng::rng().range(-弹射角度 / 2, 弹射角度 / 2));
}
