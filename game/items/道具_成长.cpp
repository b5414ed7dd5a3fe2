/*
 * Kills raise a stored total through the event bus, and the bonus tick adds that whole total to
 * the record each period. The growing attribute also gains points inside its tick. The totals live
 * in the item, so they go with it.
 */
#include "game/items/道具_成长.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/math.h"
#include "game/core/事件记录.h"
#include "game/core/游戏设置.h"
#include "game/items/道具描述.h"
#include "game/player/属性加成类.h"

namespace {
using 道具描述::数字;
// Adds in 64 bits and saturates, so a large bonus cannot wrap the int field.
void 加(int& 字段, int64_t v) { 字段 = eng::sat_int(static_cast<int64_t>(字段) + v); }
}  // namespace

// ---- devourer ----

void 道具_吞噬者::启动效果() {
  订阅事件<事件_敌人死亡类>(this);
  开始加成();
}

void 道具_吞噬者::事件(事件_敌人死亡类&) {
  const int64_t 上限 = static_cast<int64_t>(提升上限) * 道具数量;
  // The limit follows the present quantity: a total of 1500 from two units drops to 1000 at the
  // first kill with one unit left.
  当前幅度 = eng::sat_int(std::min<int64_t>(static_cast<int64_t>(当前幅度) + 提升幅度, 上限));
}

void 道具_吞噬者::提升玩家属性(属性加成类& 加成) { 加(加成.生命_加成_固定, 当前幅度); }

void 道具_吞噬者::刷新描述() { 描述 = "  生命上限提升 <color=#FF0000>" + 数字(当前幅度) + "</color> \n "; }

// ---- growing attribute ----

const char* 道具_成长属性::类型名称(成长类型 t) {
  switch (t) {
    case 成长类型::最大生命: return "最大生命";
    case 成长类型::最大护盾: return "最大护盾";
    case 成长类型::速度: return "速度";
    case 成长类型::攻击力: return "攻击力";
  }
  return "";
}

void 道具_成长属性::启动效果() {
  订阅事件<事件_敌人死亡类>(this);
  开始加成();
}

void 道具_成长属性::事件(事件_敌人死亡类&) {
  const float n = static_cast<float>(道具数量);
  当前积分 = std::min(当前积分 + 击杀怪获得积分 * n, 100 * n);
}

// This call also advances the time points, so it must run once per period; an extra call would
// grant extra growth.
void 道具_成长属性::提升玩家属性(属性加成类& 加成) {
  // Time brings its points without a cap.
  当前积分 += 每10秒获得积分 / 10 * 游戏设置::属性刷新频率 * static_cast<float>(道具数量);
  // The whole total is converted anew each period, so fractions stay in the points and are not
  // lost between periods.
  const int v = eng::to_int(当前积分 * 积分成长);
  switch (类型) {
    case 成长类型::最大生命: 加(加成.生命_加成_固定, v); break;
    case 成长类型::最大护盾: 加(加成.护盾_加成_固定, v); break;
    case 成长类型::速度: 加(加成.移动速度_加成_百分百, v); break;
    case 成长类型::攻击力: 加(加成.攻击力_加成_百分百, v); break;
  }
}

void 道具_成长属性::刷新描述() {
  const float n = static_cast<float>(道具数量);
  描述 = std::string("击杀怪物和时间流逝能提升 ") + 类型名称(类型) + "\n" + "当前提升:  <color=#FF0000>" +
         数字(eng::to_int(当前积分 * 积分成长)) + "</color> 最大: " + 数字(积分成长 * 100 * n) + "(" +
         数字(积分成长 * 100) + " * 数量)";
  if (类型 == 成长类型::速度 || 类型 == 成长类型::攻击力) 描述 += "<color=#FF0000>%</color>";
  描述 += "\n<color=#FF0000> (道具消失属性会清空) </color>";
}
