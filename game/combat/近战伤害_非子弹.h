// The bare damage volume of creatures' body parts: it keeps its own tag (a
// record handed to it is only stored), switches like 近战伤害 from its first
// run, and hits at each contact with its own position as hit point.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/physics.h"
#include "game/core/伤害参数类.h"
#include "game/combat/子弹属性.h"
#include "game/combat/近战伤害.h"

class 近战伤害_非子弹 : public eng::Comp<近战伤害_非子弹, 子弹属性> {
 public:
  近战伤害::触发方式 方式 = 近战伤害::触发方式::一直开;
  /// Off time of the strobe, s.
  float 触发器动态开关频率 = 0;
  ::阵营 阵营 = ::阵营::Player;
  int 伤害 = 0;
  伤害参数类型 类型 = 伤害参数类型::物理伤害;
  float 推力 = 0;
  eng::Ref<eng::Volume> coll;

  void on_first_run() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;
  /// Stores the record; the object keeps its tag.
  void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数) override;
};
