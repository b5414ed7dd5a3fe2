/*
 * Sets up one short burst of round sparks on an object, with count, speed, spread and size all
 * derived from the radius.
 */
#include "content/templates/爆炸粒子.h"

#include <algorithm>

#include "engine/core/particles.h"

namespace content {

void 添加爆炸粒子(eng::Object& fx, eng::Color 颜色, float 半径, float 秒) {
  auto* p = fx.add<eng::ParticleEmitter>();
  p->play_on_enable = true;
  // Radius 0.5 gives 7, raised to 10; radius 2.5 gives 35, cut to 30.
  p->burst = std::clamp(static_cast<int>(14 * 半径), 10, 30);
  p->duration = 0.05f;
  p->lifetime = {秒 * 0.5f, 秒};
  p->speed = {半径 * 3, 半径 * 9};
  p->drag = 4;
  p->spawn_radius = 半径 * 0.3f;
  p->size_start = std::clamp(半径 * 0.3f, 0.12f, 0.4f);
  p->size_end = 0.02f;
  p->color_start = eng::Color{1, 0.95f, 0.7f, 1};
  p->color_end = eng::Color{颜色.r, 颜色.g * 0.6f, 颜色.b * 0.6f, 0};
  p->look = eng::ParticleEmitter::Look::Round;
  p->sorting_order = 35;
}

}  // namespace content
