/*
 * Slows the player's attack and speeds up allied units, more strongly while a use runs. 使用道具
 * starts both clocks, on_frame counts them down, and 提升玩家属性 reads t2 to choose the strength.
 */
#include "game/items/道具_长老之血.h"

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "game/core/生物列表.h"
#include "game/enemies/敌人属性.h"
#include "game/items/道具描述.h"
#include "game/player/属性加成类.h"

void 道具_长老之血::提升玩家属性(属性加成类& 加成) {
  加成.攻速_百分百 = eng::sat_int(static_cast<int64_t>(加成.攻速_百分百) - 5LL * 道具数量);
  生物列表* 列表 = 生物列表::脚本.get();
  if (!列表) return;
  // With 3 units each ally gains 15, or 30 during a use.
  const float 幅度 = static_cast<float>(t2 > 0 ? 10 : 5) * static_cast<float>(道具数量);
  // A copy: a unit's own period may change the list while it is walked.
  const std::vector<eng::Ref<eng::Object>> 友方 = 列表->友方列表;
  for (const auto& r : 友方) {
    eng::Object* o = r.get();
    if (!o || o->destroyed_pending()) continue;
    敌人属性* a = o->get<敌人属性>();
    if (!a || !a->是友方属性() || a->已死亡()) continue;
    a->属性加成.攻击速度加成 += 幅度;
  }
}

void 道具_长老之血::使用道具() {
  if (冷却中 || 已结束()) return;
  // Cooldown and use run side by side: with 60 and 30 seconds, the item stays locked for 30 more
  // seconds after the use ends.
  开始冷却();
  开始使用(持续时间);
}

void 道具_长老之血::on_frame() {
  if (已结束()) return;
  const float dt = eng::dt();
  冷却倒计时(dt, true);
  if (使用中) {
    t2 -= dt;
    if (t2 <= 0) {
      // Zero here also ends the doubling, since 提升玩家属性 tests t2 and not 使用中.
      t2 = 0;
      使用中 = false;
    }
    显示使用(使用中, 持续时间 > 0 ? t2 / 持续时间 : 0);
  }
}

void 道具_长老之血::刷新描述() {
  const std::string v = 道具描述::数字(eng::sat_int(5LL * 道具数量));
  描述 = "  玩家攻速减少:" + v + "% \n 无人机攻速增加:" + v + "% 开启技能时效果翻倍";
}
