// The three-stage projectile: three child objects shown in turn, front
// ("前", a muzzle flash that follows the launcher), middle ("中", the effect
// that deals the damage through a relay or a damage volume) and rear ("后",
// the end effect), driven by timers and by contacts. At its end, when the
// object carries an attack pattern, the pattern fires once from the
// projectile's place (a burst of fragments); the projectile stays, hidden
// and without collision, until that salvo is over.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "engine/core/routine.h"
#include "game/combat/子弹属性.h"
#include "game/core/消息.h"

class 子弹基础_前中后 : public eng::Comp<子弹基础_前中后, 子弹属性> {
 public:
  eng::Ref<eng::Object> 前;
  eng::Ref<eng::Object> 中;
  eng::Ref<eng::Object> 后;
  /// Lifetime range (min, max) in seconds.
  eng::Vec2 生命周期范围{1, 1};
  /// Seconds from the front stage to the middle stage.
  float 前段延迟 = 0;
  /// Contacts do not end it.
  bool 是否穿透 = false;
  /// The middle stage takes the launcher's rotation.
  bool 跟随发射器角度 = false;

  /// The longest the end waits for the attached pattern's salvo, in seconds.
  static constexpr double 最长攻击等待 = 10.0;

  static void messages(eng::MessageTable& t) {
    t.on<&子弹基础_前中后::阶段_前>(消息::阶段_前);
    t.on<&子弹基础_前中后::阶段_中>(消息::阶段_中);
    t.on<&子弹基础_前中后::阶段_后>(消息::阶段_后);
  }

  void on_first_run() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

  virtual void 阶段_前();
  virtual void 阶段_中();
  /// Runs at most once: hides the middle stage, shows and detaches the rear stage,
  /// turns collision off, fires the attached pattern from here, then destroys.
  virtual void 阶段_后();

  bool 已结束() const { return 已结束_; }

 private:
  eng::Routine 等待攻击结束();
  bool 已结束_ = false;
};
