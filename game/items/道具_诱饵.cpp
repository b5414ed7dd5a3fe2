/*
 * Answers a hurt event by spawning a friendly copy at the player and giving up one unit. 冷却中 gates
 * the event, and on_frame runs the cooldown that reopens it.
 */
#include "game/items/道具_诱饵.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/事件记录.h"
#include "game/core/消息.h"
#include "game/player/玩家状态.h"

void 道具_诱饵::启动效果() { 订阅事件<事件_受伤类>(this); }

void 道具_诱饵::事件(事件_受伤类& e) {
  if (冷却中 || 已结束() || !e.参数) return;
  // The hit's damage is subtracted here before the comparison. With a maximum of 100 and a hit of
  // 20, life 70 leaves exactly 50 and does nothing, while life 69 leaves 49 and triggers.
  const float 剩余 = static_cast<float>(玩家状态::生命) - static_cast<float>(e.参数->伤害);
  if (!(static_cast<float>(玩家状态::最大生命) * k触发比例 > 剩余)) return;
  开始冷却();
  eng::Object* 玩家 = 玩家状态::Player.get();
  const eng::Object* 模板 = 诱饵实体.get();
  if (玩家 && 模板) {
    if (eng::Object* o = eng::instantiate(*模板, 玩家->position(), 玩家->angle())) {
      o->set_active(true);
      eng::send(o, 消息::初始化_阵营, 阵营::友方);
      上个诱饵 = o->ref();
    }
  } else if (!模板) {
    eng::log_warning("道具_诱饵: 没有诱饵模板");
  }
  // Last: with the last unit the object goes at the end of the frame.
  消耗道具();
}

void 道具_诱饵::on_frame() {
  if (已结束()) return;
  冷却倒计时(eng::dt());
}

void 道具_诱饵::刷新描述() {
  描述 = "  当生命少于 <color=#FF0000>50%</color> 时,释放一个诱饵吸引火力 \n <color=#FF0000>消耗道具</color> \n ";
}
