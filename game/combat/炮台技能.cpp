/*
 * Tries for a skill button once, on first enable: the attempt is marked before the checks, so a
 * failed one is final.
 */
#include "game/combat/炮台技能.h"

#include "game/combat/武器槽.h"
#include "game/player/技能按钮.h"

bool 炮台技能::在主武器槽() const {
  const eng::Object* p = object().parent();
  const 武器槽* s = p ? p->get<武器槽>() : nullptr;
  return s && s->类型 == 武器槽类型::主武器;
}

void 炮台技能::on_enable() {
  if (已尝试_) return;
  已尝试_ = true;
  if (只限主武器() && !在主武器槽()) return;  // inert: no button, never acts
  if (!领取按钮(技能按键类型::其他)) return;
  准备();
  设置按钮(*技能脚本.get());
}

void 炮台技能::on_destroy() { 释放按钮(); }
