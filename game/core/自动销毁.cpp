/*
 * A routine started on first run waits out 生命周期 and reads 是否回收进入缓存 only afterwards.
 */
#include "game/core/自动销毁.h"

#include "engine/core/engine.h"
#include "game/core/物品缓存.h"

void 自动销毁::on_first_run() { start(倒计时()); }

eng::Routine 自动销毁::倒计时() {
  co_await eng::wait(double(生命周期));
  if (是否回收进入缓存) 物品缓存::存_普通缓存组(&object());
  else eng::destroy(&object());
}
