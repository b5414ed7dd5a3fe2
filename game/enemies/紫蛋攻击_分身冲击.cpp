/*
 * Runs the fade-in and the dash on separate per-frame clocks, so the dash needs no sprite.
 */
#include "game/enemies/紫蛋攻击_分身冲击.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

void 紫蛋攻击_分身冲击::on_first_run() {
  if (!SR) SR = object().get<eng::SpriteRenderer>();
  if (eng::SpriteRenderer* s = SR.get()) {
    s->material = 默认材质;
    s->color.a = 0;
  }
  行动延迟 = eng::rng().range(行动延迟区间.x, 行动延迟区间.y);
  after(生命周期, [this] { eng::destroy(&object()); });
}

void 紫蛋攻击_分身冲击::on_frame() {
  const float dt = eng::dt();
  if (eng::SpriteRenderer* s = SR.get()) {
    // Reaches 0.8 after about 1 s; the material changes on a later frame.
    if (s->color.a < 0.8f) s->color.a += 0.8f * dt;
    else if (b) {
      b = false;
      s->material = 阴影材质;
    }
  }
  time += dt;
  // With delay 0.3, moves after 1.3 s: about 27 units by default.
  if (time > 行动延迟) object().translate(eng::Vec3{object().up() * (移动速度 * dt), 0});
}
