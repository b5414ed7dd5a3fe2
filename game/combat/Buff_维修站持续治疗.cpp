/*
 * Heals its target on a timer, through creature attributes if it has them, else by the player tag.
 */
#include "game/combat/Buff_维修站持续治疗.h"

#include "engine/core/math.h"
#include "game/core/生物属性.h"
#include "game/player/玩家状态.h"

void Buff_维修站持续治疗::on_first_run() {
  every(首次延迟, 治疗周期, [this] { 治疗(); });
}

void Buff_维修站持续治疗::治疗() {
  if (!目标存在()) return;
  eng::Object* t = 目标.get();
  const int32_t 加成量 = eng::to_int(static_cast<float>(治疗量) * 玩家状态::攻击力加成);
  if (生物属性* 属性 = t->get<生物属性>()) {
    // With 治疗量 10 and a multiplier of 1.5, allies get 15 and other creatures 10.
    属性->生命回复(t->has_tag("友方") ? 加成量 : 治疗量);
  } else if (t->has_tag("Player")) {
    玩家状态::回复_生命(加成量);
  } else {
    结束();
  }
}
