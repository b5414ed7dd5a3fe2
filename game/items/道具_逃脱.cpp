/*
 * Starts a timed speed boost when the shield breaks, then spends a unit and cools down. The event
 * raises the current speed once, while the contribution registered in 启动效果 raises the maximum as
 * long as 使用中 holds. on_frame serves the cooldown before the use.
 */
#include "game/items/道具_逃脱.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "game/core/事件记录.h"
#include "game/items/道具描述.h"
#include "game/player/属性加成.h"
#include "game/player/属性加成类.h"
#include "game/player/玩家状态.h"

void 道具_逃脱::启动效果() {
  订阅事件<事件_破盾类>(this);
  属性加成::开始贡献(*this, [this](属性加成类& 加成) { 玩家属性提升(加成); });
}

void 道具_逃脱::事件(事件_破盾类&) {
  // A break during the cooldown is accepted too: the use is marked, and t2 waits because on_frame
  // returns early while cooling.
  if (使用中 || 已结束()) return;
  开始使用(本次时长());
  玩家状态::移动速度 *= 1 + static_cast<float>(提速百分比) / 100;
  eng::Object* 玩家 = 玩家状态::Player.get();
  if (const eng::Object* 模板 = 特效.get(); 模板 && 玩家)
    if (eng::Object* o = eng::instantiate(*模板, 玩家->position(), 玩家->angle(), 玩家)) o->set_active(true);
}

void 道具_逃脱::玩家属性提升(属性加成类& 加成) {
  if (!使用中 || 已结束()) return;
  加成.移动速度_最大_百分比 = eng::sat_int(static_cast<int64_t>(加成.移动速度_最大_百分比) + 提速百分比);
}

void 道具_逃脱::on_frame() {
  if (已结束()) return;
  const float dt = eng::dt();
  if (冷却中) {
    冷却倒计时(dt);
    return;
  }
  if (!使用中) return;
  t2 -= dt;
  t3 += dt;
  显示数值(std::to_string(eng::to_int(t2 > 0 ? t2 : 0)));
  // The length is worked out anew from the quantity, 3 + 2 = 5 s with two units, and 显示使用 clamps
  // the fraction.
  显示使用(true, t2 / 本次时长());
  if (t2 <= 0) {
    使用中 = false;
    t2 = t3 = 0;
    显示使用(false, 0);
    开始冷却();
    消耗道具();
  }
}

void 道具_逃脱::刷新描述() {
  描述 = "  当护盾被打破时,最大移速提升 ,<color=#FF0000>30%</color> ,持续<color=#FF0000>" + 道具描述::数字(本次时长()) +
         "</color> (" + 道具描述::数字(持续时间) + "+道具数量)\n 冷却: " + 道具描述::数字(被动冷却时间);
}
