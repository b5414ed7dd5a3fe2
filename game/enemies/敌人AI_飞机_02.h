// The second plane: it remembers where its target was (refreshed every
// 刷新坐标频率 s), closes in on that point, strafes sideways once near it,
// and every 攻击频率 s tells each of its emitters "攻击" while the target
// itself is within range. Emitters are children of one parent object,
// objects whose components answer "攻击" (attack patterns, turret kinds).
#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/enemies/敌人AI_基础.h"

class 敌人AI_飞机_02 : public eng::Comp<敌人AI_飞机_02, 敌人AI_基础> {
 public:
  /// The parent of the emitters; its children in child order become 发射器组.
  eng::Ref<eng::Object> 发射器组_父物体;
  /// It attacks when the target is at most this far; it closes in until 0.7 × this.
  float 攻击距离 = 5;
  /// Blend factor (× 0.01 × move speed, per standard frame) of the approach.
  float 移动速度_插值 = 0.3f;
  /// Strafing speed, world units per second times the current move speed.
  float 移动速度 = 2;
  /// Seconds between attacks (0 or less: 0.5).
  float 攻击频率 = 3;
  /// Seconds between refreshes of the remembered target point (0 or less: 0.5).
  float 刷新坐标频率 = 1;
  /// Turning blend factor toward the remembered point.
  float 转向速度_插值 = 0.5f;
  /// The live emitters; gone ones are dropped at the next attack.
  std::vector<eng::Ref<eng::Object>> 发射器组;
  /// Distance to the remembered point at the last frame.
  float 距离 = 0;
  /// Distance to the target itself at the last frame (infinite without a target).
  float 实时距离 = 0;
  /// The remembered target point, valid while 有目标坐标 (a target at the origin is a point too).
  eng::Vec3 目标坐标;
  bool 有目标坐标 = false;

  /// 初始化, the emitter list, then the refresh and the attack, both first at once.
  void on_first_run() override;
  /// Approach or strafe, then turn toward the remembered point.
  void on_frame() override;

  /// Remembers where the target is now (no point without a target).
  void 刷新坐标();
  /// "攻击" to every live emitter, when free to move and the target is within range.
  void 攻击();

 private:
  /// Distance to the live target (the player as fallback), infinite without one.
  float 到目标距离();
};
