// The tank: every 目标刷新间隔 s it looks where its target is; while the
// target is out of range it drives toward that point, once in range it
// strafes sideways or backs off when the target comes too close, and every
// 攻击间隔 s it aims its emitter and fires one burst at a target in range.
// The current move speed enters its motion squared.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/伤害参数类.h"
#include "game/combat/攻击方式_连射.h"
#include "game/enemies/敌人AI_连射基础.h"

class 敌人AI_坦克 : public eng::Comp<敌人AI_坦克, 敌人AI_连射基础> {
 public:
  /// Seconds between looks at the target (0 or less: 0.5). Its 攻击间隔 is the time
  /// between attacks (0 or less: every 0.5 s); it drives until 0.7 × 攻击距离 and
  /// backs off inside 0.4 × 攻击距离.
  float 目标刷新间隔 = 3;
  /// The point it drives to, valid while 有目标坐标 (a target at the origin is a point too).
  eng::Vec3 目标坐标;
  bool 有目标坐标 = false;

  /// 初始化, the emitter default, the pattern, then the look and the attack, both first at once.
  void on_first_run() override;
  /// 移动, then a turn toward the point it drives to.
  void on_frame() override;

  /// A point to drive to while the target is out of range (facing it at once), else none.
  void 获取坐标();
  /// Drive toward the point, or (in range) strafe or back off; only when free to move.
  void 移动();
  /// Aims the emitter and fires one burst at a target in range.
  void 攻击();
};
