// The push volume: a one-shot shockwave. For 0.1 s after it first runs, every
// object with a rigid body and a listed tag that enters it is pushed away
// from its centre, by distance, by a fixed amount or by a random one.
#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/physics.h"
#include "game/combat/触发检测物体基础.h"

class 触发物体_推力 : public eng::Comp<触发物体_推力, 触发检测物体基础> {
 public:
  enum class 推力方式 : int {
    距离减弱 = 0,  // 推力.x at the centre growing to 推力.y at the edge
    固定推力 = 1,  // 推力.x
    随机推力 = 2,  // uniform in [推力.x, 推力.y]
  };
  /// How long the volume pushes after its first run, s.
  static constexpr double 生效时长 = 0.1;

  推力方式 方式 = 推力方式::距离减弱;
  /// The push range, low and high (swapped at the first run when reversed).
  eng::Vec2 推力;
  /// Radius of the volume in world units.
  float 触发范围 = 0;

  void on_first_run() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

  /// The push a at distance 距离 from the centre, by 方式.
  float 推力大小(float 距离) const;
  /// Pushes 物体 when it passes the tag filter and has a rigid body.
  void 推动(eng::Object& 物体);

 private:
  /// The volume it switches off; a copy finds its own.
  struct 运行状态 {
    eng::Ref<eng::Volume> 体积;
    运行状态() = default;
    运行状态(const 运行状态&) {}
    运行状态& operator=(const 运行状态&) = delete;
  };
  运行状态 状态_;
};
