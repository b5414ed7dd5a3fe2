/*
 * Turns a count of hits into a percentage added to the player's attributes. The events feed 记一次,
 * each frame runs 流逝, and 提升玩家属性 adds the quotient of the current count. Both items share these
 * helpers; they differ in the event they count, the attribute they raise and the fixed cap on M.
 */
#include "game/items/道具_连击.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "game/core/事件记录.h"
#include "game/items/道具描述.h"
#include "game/player/属性加成类.h"

namespace {
using 道具描述::数字;
// Takes a 64-bit dividend because cap times quantity can pass the range of int; the quotient is
// saturated on return.
int 商(int64_t a, int b) { return b == 0 ? 0 : eng::sat_int(a / b); }
/// One more in the streak while below its cap; every hit restarts the pause clock.
void 记一次(int& 积分, int64_t 上限, float& t, float 断开) {
  // The cap stops growth but does not cut a count already above it, as after a loss of units; that
  // count stays until the streak breaks.
  if (积分 < 上限) 积分 += 1;
  t = 断开;
}
/// The streak breaks after a pause.
void 流逝(int& 积分, float& t) {
  if (t <= 0)
    积分 = 0;
  else
    t -= eng::dt();
}
}  // namespace

// ---- M ----

void 道具_M::启动效果() {
  订阅事件<事件_受伤类>(this);
  开始加成();
}

// One full unit gives 100 / 5 = 20; two give 200 / 5 = 40, held to 30.
int 道具_M::免伤(int 积分) const { return std::min(最大免伤, 商(积分, 每提升一所需积分)); }

void 道具_M::事件(事件_受伤类&) { 记一次(当前积分, static_cast<int64_t>(最大积分) * 道具数量, t, 最大断开时间); }

void 道具_M::on_frame() { 流逝(当前积分, t); }

void 道具_M::提升玩家属性(属性加成类& 加成) {
  加成.伤害免疫 = eng::sat_int(static_cast<int64_t>(加成.伤害免疫) + 免伤(当前积分));
}

void 道具_M::刷新描述() {
  const int 最大 = std::min(最大免伤, 商(static_cast<int64_t>(最大积分) * 道具数量, 每提升一所需积分));
  描述 = "  持续受到伤害提升伤害免疫,最大提升: <color=#FF0000>" + 数字(最大) + "%</color> (" +
         数字(商(最大积分, 每提升一所需积分)) + " * 道具数量)\n ·当前提升伤害免疫: <color=#FF0000>" +
         数字(免伤(当前积分)) + "%</color> \n ·当前被击数: " + 数字(当前积分);
}

// ---- S ----

void 道具_S::启动效果() {
  订阅事件<事件_攻击判定成功类>(this);
  开始加成();
}

// Integer division, so 49 hits give 0 and 50 give 1; one full unit gives 10000 / 50 = 200.
int 道具_S::加成(int 积分) const { return 商(积分, 每提升一所需积分); }

void 道具_S::事件(事件_攻击判定成功类&) { 记一次(当前积分, static_cast<int64_t>(最大积分) * 道具数量, t, 最大断开时间); }

void 道具_S::on_frame() { 流逝(当前积分, t); }

void 道具_S::提升玩家属性(属性加成类& r) {
  r.攻击力_加成_百分百 = eng::sat_int(static_cast<int64_t>(r.攻击力_加成_百分百) + 加成(当前积分));
}

void 道具_S::刷新描述() {
  描述 = "  持续对敌人造成伤害提升攻击力,最大提升: <color=#FF0000>" +
         数字(商(static_cast<int64_t>(最大积分) * 道具数量, 每提升一所需积分)) + "%</color> (" +
         数字(商(最大积分, 每提升一所需积分)) + " * 道具数量)\n ·当前提升攻击力: <color=#FF0000>" +
         数字(加成(当前积分)) + "%</color> \n ·当前连击数: " + 数字(当前积分);
}
