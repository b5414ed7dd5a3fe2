#include "game/player/技能基础.h"

#include "engine/core/log.h"
#include "game/player/技能按钮.h"
#include "game/player/技能列表.h"

bool 技能基础::领取按钮(技能按键类型 类型) {
  eng::Object* o = 技能列表::获取技能按键(类型);
  技能按钮* b = o ? o->get<技能按钮>() : nullptr;
  if (!b) {
    // Every button is taken: the skill does nothing rather than share a button.
    eng::log_warning("技能: no free skill button for " + object().name);
    技能脚本.reset();
    return false;
  }
  技能脚本 = eng::Ref<技能按钮>(b);
  return true;
}

void 技能基础::释放按钮() {
  if (技能按钮* b = 技能脚本.get()) b->object().set_active(false);
  技能脚本.reset();
}
