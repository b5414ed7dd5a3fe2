// The black hole: flies like the regular bullet but deals no damage itself.
// A valid contact or the end of its flight turns it into the black-hole
// effect (its rear stage "后", which carries the pulling and damaging
// volumes); the whole object goes a fixed time later.
#pragma once
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "game/combat/子弹属性.h"
#include "game/core/消息.h"

class 子弹_黑洞 : public eng::Comp<子弹_黑洞, 子弹属性> {
 public:
  float 移速 = 10;
  float 飞行时间 = 5;
  /// Seconds the black-hole effect lasts before the whole object goes.
  float 触发后销毁时间 = 5;
  bool 是否移动 = true;
  eng::Ref<eng::Object> 前;
  eng::Ref<eng::Object> 中;
  eng::Ref<eng::Object> 后;

  static void messages(eng::MessageTable& t) {
    t.on<&子弹_黑洞::阶段_前>(消息::阶段_前);
    t.on<&子弹_黑洞::阶段_后>(消息::阶段_后);
  }

  /// Flies on the projectile layer: projectiles never touch each other.
  void on_enable() override;
  void on_first_run() override;
  void on_frame() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

  /// The launch flash is left in the world; the effect waits hidden.
  virtual void 阶段_前();
  /// Runs at most once: stops, hides the flying stage, opens the black hole and
  /// destroys the object 触发后销毁时间 later.
  virtual void 阶段_后();
  bool 已触发() const { return 已触发_; }

 private:
  bool 已触发_ = false;
};
