/*
 * Times the effect object's removal and, when started, fades its sprite to black and transparent.
 */
#include "game/enemies/敌人死亡特效.h"

#include "engine/core/engine.h"

void 敌人死亡特效::on_first_run() { eng::destroy(&object(), 生命周期); }

eng::Routine 敌人死亡特效::消失() {
  float t = 0;
  do {
    // Fetched anew each step, since the sprite may vanish during the wait.
    eng::SpriteRenderer* 图 = spriteRenderer.get();
    if (!图) co_return;
    const float dt = eng::dt();
    图->color.r -= dt * 10;
    图->color.g -= dt * 10;
    图->color.b -= dt * 10;
    图->color.a -= dt * 2.5f;
    co_await eng::wait(static_cast<double>(dt));
    t += eng::dt();
  } while (t < 0.5f);
}
