// Scatters decorations and pickups over a block when the block first runs:
// each entry of 物体 that applies at the block's distance from the origin and
// passes its chance places a drawn number of copies at random spots of the
// object's area (its world scale), all entries keeping clear of each other.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/物体属性.h"

class 随机生成物体 : public eng::Comp<随机生成物体> {
 public:
  /// Where the placed objects are attached (the scene root when none).
  eng::Ref<eng::Object> par;
  std::vector<物体属性> 物体;

  void on_first_run() override;

  /// Whether an entry applies to a scatterer this far from the origin: strictly inside
  /// its band, or anywhere for a band whose ends add up to 0.
  static bool 距离合适(const 物体属性& 项, float 距离);
  /// The number of copies drawn for an entry: from x up to but not including y (x when
  /// the bounds are equal or reversed), never below 0.
  static int 抽取数量(const 物体属性& 项);
};
