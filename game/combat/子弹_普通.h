// The regular bullet, the common bullet of most turrets: flies straight at a
// fixed speed, delivers the full hit (damage and push) to what it touches,
// and shows three stage objects: a muzzle flash ("前") that follows the
// launcher, the bullet itself ("中") and a hit effect ("后") left behind
// where the bullet ended.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "game/combat/子弹属性.h"
#include "game/core/消息.h"

class 子弹_普通 : public eng::Comp<子弹_普通, 子弹属性> {
 public:
  float 移速 = 10;
  /// Seconds from the first run to the flight end.
  float 飞行时间 = 5;
  /// Hits do not stop it.
  bool 是否穿透 = false;
  float 推力 = 0;
  /// The flight end shows the rear stage instead of just vanishing.
  bool 飞行结束播放特效 = false;
  bool 是否移动 = true;
  eng::Ref<eng::Object> 前;
  eng::Ref<eng::Object> 中;
  eng::Ref<eng::Object> 后;

  static void messages(eng::MessageTable& t) {
    t.on<&子弹_普通::阶段_前>(消息::阶段_前);
    t.on<&子弹_普通::阶段_后>(消息::阶段_后);
  }

  /// Flies on the projectile layer: projectiles never touch each other.
  void on_enable() override;
  void on_first_run() override;
  void on_frame() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

  /// The muzzle flash joins the launcher; the rear stage waits hidden.
  virtual void 阶段_前();
  /// Runs at most once: hides the bullet, leaves the rear stage behind with an
  /// auto-destroy, turns collision off and destroys the bullet.
  virtual void 阶段_后();
  /// At the end of 飞行时间.
  void 飞行结束();
  bool 已结束() const { return 已结束_; }

  /// Finds a stage child by name when 阶段 is unset; a missing one is logged.
  static void 查找阶段(eng::Object& 自身, eng::Ref<eng::Object>& 阶段, const char* 名);
  /// An effect the projectile leaves behind must end by itself.
  static void 确保自动销毁(eng::Object& 物体);
  /// Switches every collision volume of the object off.
  static void 关闭碰撞(eng::Object& 物体);

 private:
  bool 已结束_ = false;
};
