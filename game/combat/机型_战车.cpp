/*
 * Registers a cooldown skill whose use starts a single repair routine; the routine heals at equal
 * time steps, then hides the glow that the use switched on.
 */
#include "game/combat/机型_战车.h"

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "game/player/技能按钮.h"
#include "game/player/玩家状态.h"

void 机型_战车::on_enable() {
  if (首次领取())
    技能脚本->设置技能初始化_冷却模式(&object(), 技能图片, 冷却时间, 能量消耗);
}

int 机型_战车::每次回复() const {
  if (治疗次数 <= 0) return 0;
  // The fraction is dropped at each heal: with the default values and a maximum life of 1010, 0.5
  // × 1010 / 20 = 25.25 gives 25.
  return eng::to_int(回复最大血量 * static_cast<float>(玩家状态::最大生命) / static_cast<float>(治疗次数));
}

void 机型_战车::使用技能() {
  if (const eng::Object* fx = 一次性技能特效.get()) {
    eng::Object& v = 车体();
    if (eng::Object* o = eng::instantiate(*fx, v.position(), v.angle())) eng::destroy(o, 2.0);
  }
  if (eng::Object* fx = 技能特效.get()) fx->set_active(true);
  // A repair used again restarts the count rather than running two at once.
  if (修复例程_) stop(修复例程_);
  修复例程_ = start(修复());
}

eng::Routine 机型_战车::修复() {
  const double 间隔 = 治疗次数 > 0 ? 技能持续时间 / static_cast<float>(治疗次数) : 0;
  for (int i = 0; i < 治疗次数; ++i) {
    co_await eng::wait(间隔);
    玩家状态::回复_生命(每次回复());
  }
  if (eng::Object* fx = 技能特效.get()) fx->set_active(false);
  // Zero means no repair is running, so the next use has nothing to stop.
  修复例程_ = 0;
}
