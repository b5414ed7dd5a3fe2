// The carrier, a boss that sails slowly at the player and, by weight, calls
// in a wave of big planes (30), fires three missile volleys from its launch
// points (20), or launches ten gear drones from its gear controller (20),
// resting 10 s after each. It does not search for targets and is never
// removed for distance. Every missile gets its own record naming its own
// launch point, so what one volley hands over is never rewritten by the next.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/伤害参数类.h"
#include "game/enemies/固定点刷新参数.h"
#include "game/enemies/敌人AI_基础.h"
#include "game/enemies/敌人刷新_生成.h"

class 敌人AI_Boss_航母 : public eng::Comp<敌人AI_Boss_航母, 敌人AI_基础> {
 public:
  enum class 行动 : int { 召唤大飞机 = 0, 导弹 = 1, 召唤无人机 = 2 };

  /// Share of the turn toward the player per frame at the standard rate.
  float 旋转速度 = 0.02f;
  /// Sailing speed, multiplied by the move speed.
  float 移动速度 = 30;
  /// The big planes it calls in (reference point: the carrier when none).
  固定点刷新参数 召唤大飞机参数;
  /// The missile template and its launch points.
  eng::Ref<eng::Object> 导弹;
  std::vector<eng::Ref<eng::Object>> 导弹发射器;
  /// The gear controller the drones come from: given, or made at the start from
  /// 无人机控制器样式 and carried as a child.
  eng::Ref<eng::Object> 无人机控制器;
  eng::Ref<eng::Object> 无人机控制器样式;
  /// Missile damage and kind.
  int 导弹伤害 = 100;
  eng::Ref<eng::Object> player;

  /// [big planes, missiles, drones].
  static const std::vector<int>& 攻击权重();

  void on_first_run() override;
  void on_frame() override;

  void 计算攻击();
  eng::Routine 召唤大飞机();
  eng::Routine 导弹攻击();
  eng::Routine 召唤无人机();

  行动 当前行动() const { return 运行_.当前; }

 private:
  eng::Object* 目标玩家();
  /// One missile from a launch point with a record of its own.
  void 发射导弹(eng::Object& 发射点, const 伤害参数类& 记录);

  struct 运行状态 {
    行动 当前 = 行动::召唤大飞机;
    std::shared_ptr<敌人刷新_生成> 生成器;
    运行状态() = default;
    运行状态(const 运行状态&) {}
    运行状态& operator=(const 运行状态&) = delete;
  };
  运行状态 运行_;
};
