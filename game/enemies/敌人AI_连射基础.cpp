/*
 * Builds the burst pattern, settling the emitter first because the damage record takes it.
 */
#include "game/enemies/敌人AI_连射基础.h"

void 敌人AI_连射基础::建立连射(eng::Ref<eng::Object> 记录目标) {
  if (!发射器) 发射器 = object().ref();
  auto 记录 = std::make_shared<伤害参数类>(伤害, 类型, 发射器, object().ref(), 记录目标, 阵营::敌人);
  连射 = std::make_shared<攻击方式_连射>(子弹, 射击间隔, 弹幕数, 攻击间隔, 启用, 攻击速度, 记录);
  连射->宿主 = eng::Ref<eng::Component>(this);
}
