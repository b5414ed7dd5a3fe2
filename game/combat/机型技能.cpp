/*
 * Tries once to claim the skill button; a failed claim is not repeated.
 */
#include "game/combat/机型技能.h"

bool 机型技能::首次领取() {
  if (已领取_) return false;
  已领取_ = true;
  return 领取按钮(技能按键类型::机型技能一);
}
