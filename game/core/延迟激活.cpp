/*
 * Waits in a routine, then activates the listed objects that still exist.
 */
#include "game/core/延迟激活.h"

void 延迟激活::on_first_run() { start(延迟()); }

eng::Routine 延迟激活::延迟() {
  co_await eng::wait(double(延时));
  for (size_t i = 0; i < 激活物体.size(); ++i)
    if (eng::Object* o = 激活物体[i].get()) o->set_active(true);
}
