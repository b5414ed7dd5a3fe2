// The health pack: a world pickup that heals a fixed amount and a tenth of
// the maximum life.
#pragma once
#include "game/items/补给包.h"

class 血包 : public eng::Comp<血包, 补给包> {
 public:
  int 血量 = 10;
  float 最大血量比例 = 0.1f;

  /// The pack's amount and place; scattered from there.
  void 初始化(int 血量_, eng::Vec3 坐标);

 protected:
  float 越过距离() const override { return 8; }
  float 插值系数() const override { return 0.1f; }
  void 生效() override;
};
