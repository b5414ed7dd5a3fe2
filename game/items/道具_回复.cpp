/*
 * Turns combat and pickup events into heals. Each item subscribes when its effect starts, and its
 * handler works out the heal from the quantity held at that moment; the repair kit alone adds a
 * timer, with its hurt event only restarting the wait.
 */
#include "game/items/道具_回复.h"

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "game/core/事件记录.h"
#include "game/core/游戏设置.h"
#include "game/items/道具描述.h"
#include "game/player/玩家状态.h"

namespace {
using 道具描述::数字;
}  // namespace

// ---- lifesteal ----

void 道具_攻击吸血::启动效果() { 订阅事件<事件_攻击判定成功类>(this); }

float 道具_攻击吸血::百分比() const { return 0.5f + 0.1f * static_cast<float>(道具数量); }

// With 5 units the rate is 1 %, so a hit of 300 heals 3.
void 道具_攻击吸血::事件(事件_攻击判定成功类& e) {
  if (!e.参数) return;
  玩家状态::回复_生命(eng::to_int(百分比() * static_cast<float>(e.参数->伤害) * 0.01f));
}

void 道具_攻击吸血::刷新描述() {
  描述 = "  攻击敌人时回复造成伤害 <color=#FF0000>" + 数字(百分比()) + "%</color>(0.5+数量*0.1) 的生命值 \n ";
}

// ---- blood bank ----

void 道具_献血存储::启动效果() { 订阅事件<事件_攻击判定成功类>(this); }

void 道具_献血存储::事件(事件_攻击判定成功类&) {
  血量存储 += 1;
  if (血量存储 > 100) {
    玩家状态::回复_生命(eng::sat_int(10LL * 道具数量));
    血量存储 = 0;
  }
}

void 道具_献血存储::刷新描述() {
  描述 = "  每成功攻击敌人100次  就为自身恢复<color=#FF0000>" + 数字(eng::sat_int(10LL * 道具数量)) +
         "</color>(10*数量) 的生命值 \n ";
}

// ---- repair kit ----

void 道具_维修包::启动效果() {
  订阅事件<事件_受伤类>(this);
  every(0, k回复间隔, [this] { 回复(); });
}

void 道具_维修包::on_frame() { 当前时间 += eng::dt(); }

void 道具_维修包::事件(事件_受伤类&) { 当前时间 = 0; }

void 道具_维修包::回复() {
  // The wait also applies from the start of the effect, as the count begins at 0. Ticks keep their
  // own rhythm, so a heal can come up to a second after the wait ends.
  if (已结束() || 当前时间 < 冷却时间) return;
  玩家状态::回复_生命(eng::to_int(static_cast<float>(玩家状态::最大生命) * 0.01f * static_cast<float>(道具数量)));
}

void 道具_维修包::刷新描述() {
  描述 = "  <color=#FF0000>" + 数字(冷却时间) + "秒</color> 内没有受到攻击 每秒回复最大血量 <color=#FF0000>" +
         数字(道具数量) + "%</color>(1% * 数量) 的生命值 \n ";
}

// ---- parts ----

void 道具_零件::启动效果() { 订阅事件<事件_拾取道具类>(this); }

int 道具_零件::百分比() const {
  return 游戏设置::游戏模式 == 游戏模式::无尽梦魇 ? 道具数量 : eng::sat_int(static_cast<int64_t>(道具数量) + 4);
}

void 道具_零件::事件(事件_拾取道具类&) {
  // Multiplied in 64 bits and divided last, dropping the fraction: 5 % of 250 gives 12.
  玩家状态::回复_生命(eng::sat_int(static_cast<int64_t>(玩家状态::最大生命) * 百分比() / 100));
}

void 道具_零件::刷新描述() {
  const bool 梦魇 = 游戏设置::游戏模式 == 游戏模式::无尽梦魇;
  描述 = "  拾取道具回复 <color=#FF0000>" + 数字(百分比()) + "%</color>(" + (梦魇 ? "1" : "5") +
         "*数量) 的生命值 \n ";
}
