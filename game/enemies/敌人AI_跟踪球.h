// The tracking ball: it always faces its target and rolls straight at it.
// When something it attacks (by tag) touches its trigger volume, it sets
// off its child "死亡特效" — the explosion that does the harm — leaves it
// behind and goes 0.1 s later; that removal is no death (no drop, no events).
#pragma once
#include "engine/core/physics.h"
#include "game/enemies/敌人AI_基础.h"

class 敌人AI_跟踪球 : public eng::Comp<敌人AI_跟踪球, 敌人AI_基础> {
 public:
  /// 初始化.
  void on_first_run() override;
  /// Faces the target at once and moves along its heading at the current move speed.
  void on_frame() override;
  /// A touching object tagged like an entry of 标签 sets the ball off (once).
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

  /// The ball has gone off and is about to go.
  bool 已引爆() const { return 标记_.引爆; }

 private:
  /// Run-time state a copy does not inherit.
  struct 运行标记 {
    bool 引爆 = false;
    运行标记() = default;
    运行标记(const 运行标记&) {}
    运行标记& operator=(const 运行标记&) = delete;
  };
  运行标记 标记_;
};
