// The ice ball: it charges at points near its target, grows every 5 s
// (healing 10 % each time), and, the bigger it is, the likelier it bursts
// into smaller balls. Now and then a big ball gathers its kin around it,
// carries them toward the target and flings them at it. Killed, a big
// ball leaves offspring behind.
//
// One attack routine runs at a time (攻击过程); each frame without one, the
// ball chooses the next: burst, group attack or charge.
#pragma once
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/消息.h"
#include "game/enemies/敌人AI_基础.h"

class 敌人AI_冰球 : public eng::Comp<敌人AI_冰球, 敌人AI_基础> {
 public:
  /// What the ball is doing.
  enum class 状态类型 : int { 空闲 = 0, 横冲直撞 = 1, 自爆增生 = 2, 集体攻击 = 3 };

  /// Offspring template (bursts and deaths).
  eng::Ref<eng::Object> 召唤物;
  /// How far beyond itself, toward the target, a charge aims.
  float 攻击长度 = 3;
  float 集体攻击半径 = 6;
  float 集体攻击推力 = 5;
  /// The current charge point.
  eng::Vec3 pos;
  /// Size; grows by 0.1 every 5 s without a bound.
  float 体型 = 0;
  float 最大体型 = 2;
  /// An attack routine is running.
  bool 攻击过程 = false;
  /// The scale follows the size every frame.
  bool 自动修改大小 = true;
  /// The enemy group offspring and released kin are placed under.
  eng::Ref<eng::Object> par;

  void on_first_run() override;
  void on_frame() override;
  /// Killed: leaves trunc((体型 / 最大体型 − 0.4) / 0.2) offspring (none below a ratio of 0.6).
  void 敌人死亡();

  /// Target search and a new charge point toward the target, scattered by the size.
  void 寻找目标();
  /// Grows by 0.1 and heals a tenth of its current health.
  void 增大();

  // The attack routines; each clears 攻击过程 when it is done.
  eng::Routine 横冲直撞();
  eng::Routine 自爆增生();
  eng::Routine 集体攻击();

  状态类型 状态() const { return 运行_.状态; }
  /// 体型 / 最大体型 (0 when 最大体型 is not positive).
  float 体型比例() const;

  /// With r drawn from [0, 最大体型 × 1.3]: the ball bursts when r < 体型 − 0.3 × 最大体型.
  static bool 选择自爆增生(float r, float 体型, float 最大体型);
  /// A ball bigger than a fifth of its maximum may gather its kin (1 chance in 20).
  static bool 可集体攻击(float 体型, float 最大体型);
  /// Offspring left by a death at that size ratio (may be 0 or negative: none).
  static int 死亡分裂数(float 体型比例);

  static void messages(eng::MessageTable& t) { t.on<&敌人AI_冰球::敌人死亡>(消息::敌人死亡); }

 private:
  /// count offspring around the ball, instance i turned (360 div count) × i, flung along its up.
  void 生成分裂(int 数量);
  /// Kin held by a group attack go back to their own behaviour under the enemy group.
  void 释放成员();
  void 结束攻击();
  eng::Object* 敌人组() const;

  /// Run-time state that a copy (a template instance) does not inherit.
  struct 运行状态 {
    状态类型 状态 = 状态类型::空闲;
    bool 已分裂 = false;
    std::vector<eng::Ref<eng::Object>> 成员;
    运行状态() = default;
    运行状态(const 运行状态&) {}
    运行状态& operator=(const 运行状态&) = delete;
  };
  运行状态 运行_;
};
