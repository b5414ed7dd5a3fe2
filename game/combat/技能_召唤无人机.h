// A turret skill, charges: summons every drone of 召唤目标 from 发射器 (the
// turret itself when none) in the player's camp. Only on the player's vehicle.
#pragma once
#include <memory>
#include <vector>

#include "game/combat/炮台技能.h"
#include "game/core/伤害参数类.h"

class 攻击方式_召唤;

class 技能_召唤无人机 : public eng::Comp<技能_召唤无人机, 炮台技能> {
 public:
  int 能量消耗 = 1000;
  float 冷却时间 = 10;
  int 最大充能 = 1;
  float 充能时间 = 30;
  std::vector<eng::Ref<eng::Object>> 召唤目标;
  eng::Ref<eng::Object> 发射器;
  ::阵营 阵营 = ::阵营::Player;

  void 使用技能() override;

 protected:
  bool 只限主武器() const override { return true; }
  void 准备() override;
  void 设置按钮(技能按钮& b) override;

 private:
  std::shared_ptr<攻击方式_召唤> 召唤_;
};
