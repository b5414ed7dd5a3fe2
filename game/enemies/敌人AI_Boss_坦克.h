// The boss tank: it drives at its target, turning and speeding up smoothly,
// and stops within range to attack: the cannon first when it is ready
// (swinging round to face the target, one shot, a 2 s reload), else the
// missile battery (1 s to open, a volley, 3 s to close, a 3 s reload). It
// drives again as soon as an attack is over. The machine guns fire when the
// template's own weapons tell them to.
#pragma once
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/enemies/敌人AI_基础.h"

class 敌人AI_Boss_坦克 : public eng::Comp<敌人AI_Boss_坦克, 敌人AI_基础> {
 public:
  std::vector<eng::Ref<eng::Object>> 机枪发射器;
  eng::Ref<eng::Object> 导弹发射器;
  eng::Ref<eng::Object> 火炮发射器;
  /// Reloads after an attack is over, seconds.
  float 导弹攻击冷却 = 3;
  float 火炮攻击冷却 = 2;
  /// It stops and attacks within this distance of its target.
  float 攻击范围 = 5;
  /// It drives (no attack running).
  bool 移动状态 = true;
  /// The missiles and the cannon are loaded.
  bool 导弹攻击 = true;
  bool 火炮攻击 = true;
  /// Bools "攻击_火炮" and "攻击_导弹" while those attacks run.
  eng::Ref<eng::Animator> anim;
  /// Current turn rate (degrees per second) and drive speed.
  float 当前转向速度 = 0;
  float 当前移速 = 0;

  void on_first_run() override;
  void on_frame() override;

  /// Turn to face the target, one cannon shot, reload.
  eng::Routine 攻击方式_火炮();
  /// Open the battery, a volley, close, reload.
  eng::Routine 攻击方式_导弹();
  /// "攻击" to every machine gun.
  void 攻击方式_机枪();

 private:
  void 设置动画(const char* 名, bool 值);
};
