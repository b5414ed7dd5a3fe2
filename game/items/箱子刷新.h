// Places chests around the arena every few seconds: each pass puts
// 刷新数量 chests, each of a template chosen by weight, on the circle of the
// map boundary's radius in a random direction, under the scene's chest
// container "宝箱组" (made when the spawner starts).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class 限制活动范围;

/// A chest template and its weight.
struct 宝箱刷新参数 {
  int 刷新概率 = 1;
  eng::Ref<eng::Object> 宝箱;
};

class 箱子刷新 : public eng::Comp<箱子刷新> {
 public:
  static constexpr const char* 容器名称 = "宝箱组";

  /// The map boundary whose radius the chests stand on.
  eng::Ref<限制活动范围> 范围;
  /// The radius in an open arena, which has no boundary.
  float 默认半径 = 40;
  std::vector<宝箱刷新参数> 宝箱刷新;
  /// Chests per pass.
  int 刷新数量 = 1;
  /// Seconds before the first pass and between passes.
  float 刷新间隔时间 = 10;
  /// The container "宝箱组".
  eng::Ref<eng::Object> 父物体;

  void on_first_run() override;
  /// One pass: 刷新数量 chests. Nothing with an empty list.
  void 刷新();
  /// One chest of a template chosen by weight; none with an empty list or a missing template.
  eng::Object* 刷新一个();
};
