// The exploding insect: it crawls toward its target, turning as it goes,
// and when the target is close it stops, swells to twice its size and
// blows up, leaving its explosion object (an inactive child it carries) in
// the world. Killed before that, it explodes where it dies. It explodes at
// most once: an insect that has blown up and is hit in its last moment does
// not explode a second time.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/消息.h"
#include "game/enemies/敌人AI_基础.h"

class 敌人AI_自爆虫 : public eng::Comp<敌人AI_自爆虫, 敌人AI_基础> {
 public:
  /// The explosion: an inactive child that is copied when the insect explodes
  /// (afterwards the live explosion).
  eng::Ref<eng::Object> 自爆物体;
  float 移动速度 = 0;
  /// Blend speed of its turn toward the target.
  float 旋转速度 = 0.2f;
  /// Closer than this to its target, it blows up.
  float 攻击距离 = 2;

  void on_first_run() override;
  void on_frame() override;
  /// Killed: it explodes where it dies, unless it already has.
  void 敌人死亡();

  /// It has started to swell (it no longer moves).
  bool 已引爆() const { return 状态_.引爆; }
  /// Its explosion has been created.
  bool 已爆炸() const { return 状态_.爆炸; }

  static void messages(eng::MessageTable& t) { t.on<&敌人AI_自爆虫::敌人死亡>(消息::敌人死亡); }

 private:
  /// Stops, lets go of the explosion object and starts swelling.
  void 引爆();
  /// Swells to (2x, 2y, z + 1), explodes, and goes 0.1 s later.
  eng::Routine 膨胀();
  /// Creates the explosion at the insect's place, once.
  void 爆炸();

  /// Run-time state that a copy (a template instance) does not inherit.
  struct 运行状态 {
    bool 引爆 = false;
    bool 爆炸 = false;
    运行状态() = default;
    运行状态(const 运行状态&) {}
    运行状态& operator=(const 运行状态&) = delete;
  };
  运行状态 状态_;
};
