// Automatic target search: the nearest live creature of the tagged lists
// around a centre object, with the side's priority target as a fallback.
// Used as a component (on weapon slots and turrets: searches every 频率
// seconds, keeps its target and turns its object toward it) and as a plain
// search object held by turrets and homing projectiles (寻找目标 only).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/combat/寻敌标签.h"

class 自动寻敌 : public eng::Comp<自动寻敌> {
 public:
  /// How the object turns toward its target.
  enum class 转向类型 : int {
    /// Blends the rotation toward the target (插值旋转速度).
    插值旋转 = 0,
    /// At most 固定旋转速度 degrees per second.
    固定旋转 = 1,
    /// A turn rate eased toward 最大插值旋转速度 (插值旋转加速度).
    插值加速旋转 = 2,
    /// A turn rate growing by 固定旋转加速度 per second up to 最大固定旋转速度.
    固定加速旋转 = 3,
  };

  /// Seconds between searches (component use); 0 or less becomes 0.5.
  float 频率 = 1;
  /// Search radius: a target at this distance or farther is not taken, and is dropped.
  float 半径 = 3;
  /// Which creature lists to search, in order.
  std::vector<寻敌标签> 寻敌Tag;
  bool 是否转向到目标 = true;
  /// Keep a found target instead of searching again.
  bool 是否只看一个目标 = true;
  /// Turn back to rest when there is no target.
  bool 无目标角度归零 = true;
  转向类型 转向 = 转向类型::插值加速旋转;
  /// Degrees per second.
  float 固定旋转速度 = 0;
  float 固定旋转加速度 = 1;
  float 最大固定旋转速度 = 1;
  float 插值旋转速度 = 0;
  float 插值旋转加速度 = 0.1f;
  float 最大插值旋转速度 = 360;
  /// The searching object, the centre of the search (its own object once it runs).
  eng::Ref<eng::Object> 当前;
  eng::Ref<eng::Object> 目标;
  /// Not used by the search.
  eng::Vec3 目标坐标;
  /// Distance to the target at the last physics step.
  float 距离 = 0;
  float 当前旋转速度 = 0;

  自动寻敌() = default;
  /// A plain search object around 当前.
  自动寻敌(float 半径, std::vector<寻敌标签> 寻敌Tag, eng::Ref<eng::Object> 当前);

  void on_first_run() override;
  void on_physics_step() override;

  /// The nearest live entry strictly inside 半径 over every tagged list (the earliest in list
  /// order among equal distances); when there is none, the live priority target of the last
  /// 友方/敌人 tag, however far away. Destroyed entries are pruned from the lists on the way.
  /// None without tags or without creature lists.
  eng::Object* 寻找目标();
  /// Turns 物体 at once so that its up axis points at 目标; angle 0 without a target.
  static void 旋转到目标(eng::Object& 物体, const eng::Object* 目标);

 protected:
  /// The search of the component: a new target when it has none or does not keep one.
  void 定时寻找();
  /// The turn rate modes 2 and 3 start from.
  void 重置旋转速度();
};

/// A search that also attacks: while it has a target, "攻击" to its own object, then
/// a pause of 攻击间隔 seconds.
class 自动寻找目标攻击 : public eng::Comp<自动寻找目标攻击, 自动寻敌> {
 public:
  float 攻击间隔 = 1;
  /// Ready to attack.
  bool 攻击状态 = true;

  void on_physics_step() override;
};
