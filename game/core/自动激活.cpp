/*
 * Waits, then reparents if asked and activates the target, unless it is gone.
 */
#include "game/core/自动激活.h"

void 自动激活::on_first_run() { start(延迟()); }

eng::Routine 自动激活::延迟() {
  co_await eng::wait(double(延迟时间));
  eng::Object* o = 激活物体.get();
  if (!o) co_return;
  if (是否脱离父物体) o->set_parent(新父物体.get(), true);
  o->set_active(true);
}
