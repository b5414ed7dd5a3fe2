/*
 * Decides whether a feat counts and grants its reward. The shared judgement tests the mode and the
 * feat's condition, reports to the live system, then calls the subclass's reward, which unlocks
 * one vehicle. The corrosion judge filters the death record before taking that same path.
 */
#include "game/achievements/成就基础.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/achievements/成就系统.h"
#include "game/core/事件记录.h"
#include "game/core/伤害参数类.h"
#include "game/core/机型参数类.h"
#include "game/player/加载机型.h"

// An empty mode list matches no mode.
bool 成就基础::在适用模式() const {
  return std::find(适用游戏模式.begin(), 适用游戏模式.end(), 游戏设置::游戏模式) != 适用游戏模式.end();
}

void 成就基础::成就判断() {
  if (!在适用模式() || !条件成立()) return;
  if (成就系统* s = 成就系统::脚本.get()) s->完成成就(成就名);
  // Without the system the feat cannot be recorded, but the player still gets the vehicle.
  else eng::log_warning("成就判断: 没有成就系统, 成就 " + 成就类::标题(成就名) + " 无法记录");
  成就效果();
}

void 成就_冠军::成就效果() { 机型参数类::解锁机型(202); }

void 成就_奔跑吧风暴雨燕::成就效果() { 机型参数类::解锁机型(102); }
bool 成就_奔跑吧风暴雨燕::条件成立() const { return 加载机型::加载机型ID == 101; }

void 成就_我比你更毒呢::成就效果() { 机型参数类::解锁机型(501); }
void 成就_我比你更毒呢::成就判断(const 事件_敌人死亡类& 事件) {
  if (!事件.伤害参数 || 事件.伤害参数->类型 != 伤害参数类型::腐蚀伤害) return;
  成就判断();
}

void 成就_墨翁也触及不到的高度::成就效果() { 机型参数类::解锁机型(2); }
