// A turret skill, sustained: a beam along the turret's nose. Switching on
// creates the beam from 技能效果_案例 under the turret, with its two lines
// ("渲染线", "渲染线2") drawn every frame from 0.2 to 14 units ahead, its
// damage volume on and its animator flag "激活"; switching off puts it away.
#pragma once
#include "game/combat/炮台技能.h"

namespace eng {
class Animator;
class LineRenderer;
class Volume;
}  // namespace eng

class 技能_激光 : public eng::Comp<技能_激光, 炮台技能> {
 public:
  int 能量消耗 = 10;
  float 冷却时间 = 10;
  int 持续消耗 = 10;
  eng::Ref<eng::Object> 技能效果_案例;
  bool 开启 = false;

  void 使用技能() override;
  void on_frame() override;

 protected:
  void 设置按钮(技能按钮& b) override;

 private:
  void 画线();
  eng::Ref<eng::Object> 光束_;
  eng::Ref<eng::LineRenderer> 线1_, 线2_;
};
