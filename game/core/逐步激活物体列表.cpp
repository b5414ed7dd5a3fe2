#include "game/core/逐步激活物体列表.h"

#include <utility>

#include "engine/core/engine.h"

void 逐步激活物体列表::on_first_run() { start(逐步激活()); }

eng::Routine 逐步激活物体列表::逐步激活() {
  for (size_t i = 0; i < 待激活物体列表.size(); ++i)
    if (eng::Object* o = 待激活物体列表[i].get()) o->set_active(false);
  co_await eng::wait(double(初始延迟));
  // Indexed walk: an entry destroyed during a pause reads as none and is skipped.
  for (size_t i = 0; i < 待激活物体列表.size(); ++i) {
    if (eng::Object* o = 待激活物体列表[i].get()) o->set_active(true);
    float lo = 激活延迟.x, hi = 激活延迟.y;
    if (lo > hi) std::swap(lo, hi);
    co_await eng::wait(double(eng::rng().range(lo, hi)));
  }
}
