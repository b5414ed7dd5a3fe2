// The poison achievement on an enemy: placed on the templates of the enemies
// whose defeat by corrosion earns "我比你更毒呢". When created it subscribes to
// its enemy's own death hook (敌人属性::死亡触发事件); each death record then
// goes to the poison judge, which looks at the mode and the killing damage.
#pragma once
#include "engine/core/component.h"

class 事件_敌人死亡类;

class 毒杀成就挂钩 : public eng::Comp<毒杀成就挂钩> {
 public:
  void on_create() override;
  void on_destroy() override;
  void 敌人死亡(事件_敌人死亡类& 事件);
};
