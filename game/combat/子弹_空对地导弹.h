// The air-to-ground missile, one timed routine: its flying stage climbs out
// of sight, an aiming mark appears near the target, the falling stage drops
// onto it from above and the explosion ("后段") takes the missile's record.
// Without a target after the climb it logs "导弹无目标" and goes.
#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/combat/子弹属性.h"
#include "game/combat/寻敌标签.h"

class 子弹_空对地导弹 : public eng::Comp<子弹_空对地导弹, 子弹属性> {
 public:
  /// Height the flying stage climbs to and the falling stage drops from.
  static constexpr float 高度上限 = 20;
  static constexpr float 上升加速度 = 20;
  static constexpr float 下落速度 = 60;
  /// How long the explosion stays before the missile (and it) goes.
  static constexpr double 爆炸持续 = 3;

  // Stage templates.
  eng::Ref<eng::Object> 前段;
  eng::Ref<eng::Object> 飞行段;
  eng::Ref<eng::Object> 下落段;
  eng::Ref<eng::Object> 瞄准;
  eng::Ref<eng::Object> 后段;
  float 寻敌半径 = 20;
  std::vector<寻敌标签> 寻敌Tag;
  /// Set by the launcher, or found by the missile's own search.
  eng::Ref<eng::Object> 目标;
  float 落点随机半径 = 5;
  float 下落时间 = 3;

  void on_first_run() override;

  /// Where the explosion lands (valid once the aiming mark is placed).
  eng::Vec3 落点() const { return 落点_; }
  /// The spawned stage instances (none before and after their time).
  eng::Object* 飞行段物体() const { return 飞行段_.get(); }
  eng::Object* 瞄准物体() const { return 瞄准_.get(); }
  eng::Object* 下落段物体() const { return 下落段_.get(); }
  eng::Object* 爆炸物体() const { return 后段_.get(); }

  void 搜索();

 private:
  eng::Routine 流程();
  eng::Object* 生成(const eng::Ref<eng::Object>& 模板, eng::Vec3 位置, float 角度);
  eng::Ref<eng::Object> 飞行段_, 瞄准_, 下落段_, 后段_;
  eng::Vec3 落点_;
};
