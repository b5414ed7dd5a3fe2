#include "game/combat/判断攻击成功_生成.h"

#include "engine/core/engine.h"
#include "game/combat/生命周期结束_生成.h"

void 判断攻击成功_生成::事件() {
  if (已使用_ || !生成物) return;
  if (只允许一次) {
    已使用_ = true;  // marked at once: two hits in one step spawn once
    退订();
    eng::destroy(this);
  }
  子弹钩子_生成(生成物.get(), object().position(), object().angle(), 伤害参数);
}
