// Places chests of one grade at random spots of a block (the area is the
// object's world scale), then removes itself. Each chest takes its picture,
// pools and price from the grade's row of the chest catalogue, unvaried.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/宝箱参数类.h"

class 地图区块_宝箱刷新 : public eng::Comp<地图区块_宝箱刷新> {
 public:
  /// The scene object that holds the placed chests.
  static inline const char* const 父物体路径 = "场景组件/特殊建筑/宝箱";
  static inline eng::Ref<eng::Object> par;

  /// The chest template.
  eng::Ref<eng::Object> 宝箱;
  宝箱等级类型 等级 = 宝箱等级类型::低级;
  int 刷新数量 = 0;
  /// Least distance between two chests.
  float 间隔 = 0;

  void on_first_run() override;
};
