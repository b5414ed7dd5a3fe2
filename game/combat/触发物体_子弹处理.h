// The projectile deflector: a trigger volume that turns the projectiles
// touching it (those with a listed tag) into the player's: their shared
// record takes the Player camp in place, is handed to them again (they are
// retagged "友方子弹"), and each flight kind is sent back: straight flight
// turns 180°, thrust flight reverses its velocity, homing flight starts its
// search for enemies over again.
//
// The deflector knows a flight kind once it is registered with 登记飞行方式
// (a kind's subkinds are included); projectiles of kinds it does not know are
// left alone.
#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "engine/core/type_info.h"
#include "game/combat/触发检测物体基础.h"

class 触发物体_子弹处理 : public eng::Comp<触发物体_子弹处理, 触发检测物体基础> {
 public:
  /// How a flight kind is sent back.
  enum class 偏转方式 : int {
    掉头 = 0,        // straight flight: turn the object 180° about z
    反向速度 = 1,    // thrust flight: reverse its rigid body's velocity
    重新初始化 = 2,  // homing flight: initialise it once more
  };
  /// Initialises a homing flight once more; without one the record is handed over a second time.
  using 初始化函数 = std::function<void(eng::Component& 飞行)>;

  /// Radius of the volume it adds when it has no circle volume.
  float 触发半径 = 4;

  /// Makes the deflector send back the flight kind 类型 (and its subkinds) by 方式.
  /// Registering a kind again replaces its entry.
  static void 登记飞行方式(const eng::TypeInfo& 类型, 偏转方式 方式, 初始化函数 初始化 = {});
  template <class 飞行>
  static void 登记飞行方式(偏转方式 方式, 初始化函数 初始化 = {}) {
    登记飞行方式(飞行::static_type(), 方式, std::move(初始化));
  }

  void on_first_run() override;
  void on_trigger_enter(eng::Volume& self, eng::Volume& other) override;

  /// Deflects 物体 when it passes the tag filter. True when a flight of it was sent back.
  bool 偏转(eng::Object& 物体);
};
