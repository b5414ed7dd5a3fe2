// Content of the remaining turrets: the laser, repair beam and repair station
// levels, the energy shields (炮台_护盾), and the drone rows, whose launchers summon a simple stand-in drone
// until the real drones exist. Templates live under "物体/道具/炮台/" + name;
// the stand-in drones under "物体/无人机/替身_" + name.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "game/core/伤害参数类.h"
#include "game/combat/自动寻敌.h"
#include "game/core/消息.h"

namespace content {

inline constexpr const char* k替身无人机路径 = "物体/无人机/替身_";

/// Registers the templates (repeated calls do nothing).
void 定义_炮台_补充();

/// The stand-in drone: keeps near the player's vehicle and fires a regular bullet at the
/// nearest enemy within 射程 every 射击间隔 seconds.
class 替身无人机 : public eng::Comp<替身无人机> {
 public:
  ::阵营 阵营 = ::阵营::Player;
  int 伤害 = 10;
  伤害参数类型 类型 = 伤害参数类型::物理伤害;
  float 射程 = 10;
  float 射击间隔 = 1;
  /// Units per second while catching up with the player.
  float 移动速度 = 4;
  /// It stays put within this distance of the player.
  float 跟随距离 = 1.5f;
  /// The bullet template.
  eng::Ref<eng::Object> 子弹;

  替身无人机() = default;
  替身无人机(const 替身无人机& o)
      : eng::Comp<替身无人机>(o), 阵营(o.阵营), 伤害(o.伤害), 类型(o.类型), 射程(o.射程), 射击间隔(o.射击间隔),
        移动速度(o.移动速度), 跟随距离(o.跟随距离), 子弹(o.子弹) {}

  static void messages(eng::MessageTable& t) { t.on<&替身无人机::初始化>(消息::初始化_阵营); }
  /// The summoner's camp.
  void 初始化(::阵营 c) { 阵营 = c; }
  void on_first_run() override;
  void on_frame() override;
  /// One shot at the nearest enemy in range; the bullet, or null when there is none.
  eng::Object* 射击();

 private:
  std::shared_ptr<自动寻敌> 寻敌_;
};

}  // namespace content
