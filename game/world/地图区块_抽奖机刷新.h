// Places lottery machines of one pool at random spots of a block (the area is
// the object's world scale), then removes itself. Each machine draws its prize
// from the pool as it is placed.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/物品池类型.h"

class 地图区块_抽奖机刷新 : public eng::Comp<地图区块_抽奖机刷新> {
 public:
  /// The scene object that holds the placed machines.
  static inline const char* const 父物体路径 = "场景组件/特殊建筑/抽奖机";
  static inline eng::Ref<eng::Object> par;

  /// The lottery machine template.
  eng::Ref<eng::Object> 抽奖机;
  物品池类型 物品池 = 物品池类型::最低级;
  int 刷新数量 = 0;
  /// Least distance between two machines.
  float 间隔 = 0;

  void on_first_run() override;
};
