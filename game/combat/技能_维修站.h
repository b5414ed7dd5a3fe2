// A turret skill, cooldown: a repair pulse. For 0.1 s its detection volume
// 检测范围 is on, and every volume entering it whose tag is one of 寻敌标签
// receives the buff `buff`; the pulse's effect plays at the turret.
#pragma once
#include <string>
#include <vector>

#include "game/combat/炮台技能.h"

namespace eng {
class Volume;
}

class 技能_维修站 : public eng::Comp<技能_维修站, 炮台技能> {
 public:
  int 能量消耗 = 1000;
  float 冷却时间 = 30;
  eng::Ref<eng::Volume> 检测范围;
  eng::Ref<eng::Object> 技能特效;
  eng::Ref<eng::Object> buff;
  int 层数 = 1;
  std::vector<std::string> 寻敌标签;

  void on_create() override;
  void 使用技能() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

 protected:
  void 设置按钮(技能按钮& b) override;
};
