// The marker on each building inside a building set object: how the building
// is placed. A child of a set without it is no building of the set.
#pragma once
#include "engine/core/component.h"
#include "game/world/单个建筑属性.h"

class 区块建筑_建筑属性 : public eng::Comp<区块建筑_建筑属性> {
 public:
  单个建筑属性 建筑属性;
};
