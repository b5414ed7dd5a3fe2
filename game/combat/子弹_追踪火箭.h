// The homing rocket: searches a target of its tags, starts off at a random
// heading near the target's own facing, flies at a fixed speed while turning
// toward it, and goes at its first delivered hit or after its life time.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "game/core/伤害参数类.h"
#include "game/combat/子弹属性.h"
#include "game/combat/寻敌标签.h"
#include "game/combat/攻击方式_近战.h"

class 子弹_追踪火箭 : public eng::Comp<子弹_追踪火箭, 子弹属性> {
 public:
  ::阵营 阵营 = ::阵营::Player;
  /// Search radius.
  float 半径 = 10;
  std::vector<::寻敌标签> 寻敌标签;
  float 推力 = 1;
  float 移动速度 = 3;
  /// Seconds from the first run to its end.
  float 生命时间 = 5;
  eng::Ref<eng::Object> 目标;
  /// The melee pattern built from the record (kept for weapons that strike with it).
  std::shared_ptr<攻击方式_近战> 近战;

  /// The turn interpolation per frame at 60 fps.
  static constexpr float 旋转插值 = 0.1f;

  /// Flies on the projectile layer: projectiles never touch each other.
  void on_enable() override;
  void on_first_run() override;
  void on_frame() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;
  /// Stores the record as 子弹属性 does and builds the melee pattern from it.
  void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数) override;

  /// Searches now (目标 = result).
  void 搜索();

 private:
  bool 已命中_ = false;
};
