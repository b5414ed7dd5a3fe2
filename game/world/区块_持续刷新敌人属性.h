// The continuous spawn rows of a map block template. When the block first
// runs it registers its rows under its block name with the continuous
// spawner, which spawns them while the player stands in a block of that name.
#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/enemies/区块敌人持续刷新刷新.h"

class 区块_持续刷新敌人属性 : public eng::Comp<区块_持续刷新敌人属性> {
 public:
  /// The name the rows are registered under; empty: the object's own name.
  std::string 区块名称;
  std::vector<区块敌人持续刷新刷新> 随机;

  void on_first_run() override;
};
