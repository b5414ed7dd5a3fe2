/*
 * Answers the tinder event by resetting its buff and then placing a scaled, active explosion at
 * the target.
 */
#include "game/items/道具_引爆器.h"

#include "engine/core/engine.h"
#include "game/combat/Buff基础.h"
#include "game/core/事件记录.h"

void 道具_引爆器::启动效果() { 订阅事件<事件_buff_火种>(this); }

void 道具_引爆器::事件(事件_buff_火种& e) {
  eng::Object* b = e.buff.get();
  Buff基础* buff = b ? b->get<Buff基础>() : nullptr;
  if (!buff) return;
  // Comes before the target and template checks, so the stacks are reset even when no explosion
  // can be placed.
  buff->初始化时间和层数();
  eng::Object* 目标 = e.目标.get();
  const eng::Object* 模板 = 特效.get();
  if (!目标 || !模板) return;
  eng::Object* o = eng::instantiate(*模板, 目标->position(), object().angle());
  if (!o) return;
  const float s = 爆炸缩放();
  o->set_local_scale({s, s, s});
  o->set_active(true);
}

void 道具_引爆器::刷新描述() {
  描述 = "  当敌人身上拥有5层<color=#FF0000>'火种'</color>时触发一次爆炸,并清空火种层数";
}
