/*
 * Hands the hit record over by move, keeping no share here.
 */
#include "game/enemies/敌人_伤害转移.h"

void 敌人_伤害转移::生命变化(std::shared_ptr<伤害参数类> 伤害参数) {
  if (敌人属性* 目标 = 转移目标.get()) 目标->生命变化(std::move(伤害参数));
}
