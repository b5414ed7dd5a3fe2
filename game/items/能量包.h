// The energy pack: a world pickup that restores a fixed amount of energy and
// a tenth of the maximum (surplus energy becomes materials).
#pragma once
#include "game/items/补给包.h"

class 能量包 : public eng::Comp<能量包, 补给包> {
 public:
  int 能量 = 10;
  float 最大能量比例 = 0.1f;

  /// The pack's amount and place; scattered from there.
  void 初始化(int 能量_, eng::Vec3 坐标);

 protected:
  float 越过距离() const override { return 5; }
  float 插值系数() const override { return 0.02f; }
  void 生效() override;
};
