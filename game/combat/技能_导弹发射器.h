// A turret skill, cooldown: a barrage of 子弹 from the turret in the player's
// camp. The turret's own fire pauses while the skill recharges and resumes
// after the cooldown. Only on the player's vehicle.
#pragma once
#include <memory>

#include "game/combat/炮台技能.h"
#include "game/core/伤害参数类.h"

class 攻击方式_连射;

class 技能_导弹发射器 : public eng::Comp<技能_导弹发射器, 炮台技能> {
 public:
  int 能量消耗 = 100;
  float 冷却时间 = 10;
  eng::Ref<eng::Object> 子弹;
  int 伤害 = 50;
  伤害参数类型 类型 = 伤害参数类型::物理伤害;
  float 射击间隔 = 0.1f;
  int 弹幕数 = 10;

  void 使用技能() override;

 protected:
  bool 只限主武器() const override { return true; }
  void 准备() override;
  void 设置按钮(技能按钮& b) override;

 private:
  void 设置炮台启用(bool 开);
  std::shared_ptr<攻击方式_连射> 连射_;
};
