// Homing flight: searches a target by the record's camp, turns toward it by
// interpolation and flies along its heading, accelerating to a top speed.
// The homing missile turns instead at a limited, accelerating turn rate.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/combat/子弹飞行基础.h"
#include "game/combat/寻敌标签.h"

class 子弹飞行_追踪 : public eng::Comp<子弹飞行_追踪, 子弹飞行基础> {
 public:
  float 自动寻敌半径 = 5;
  /// Seconds between searches; 0 or less searches once.
  float 寻敌频率 = 2;
  /// Turn interpolation per frame at 60 fps.
  float 旋转插值 = 0.05f;
  /// Stored, not used by the flight.
  float 插值加速 = 0.05f;
  float 接近目标爆炸的距离 = 1;
  float 初始速度 = 0;
  float 最大速度 = 10;
  float 加速度 = 0.5f;
  eng::Ref<eng::Object> 目标物体;
  /// The tags searched, set from the record's camp.
  std::vector<寻敌标签> 寻敌;
  bool 是否移动 = true;
  float 移动速度 = 0;

  void on_enable() override;
  void on_frame() override;
  /// Stores the record as 子弹属性 does, then picks the search tags by camp and searches.
  void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数) override;

  /// The search tags of a camp: Player {敌人}, 敌人 {Player, 友方}, 友方 {建筑}.
  static std::vector<寻敌标签> 阵营寻敌标签(阵营 c);
  /// The nearest live creature of the tags' lists strictly inside 半径 of 中心; when
  /// none lies inside, the priority target of the last 友方/敌人 tag (if alive).
  static eng::Object* 寻找目标(eng::Vec3 中心, float 半径, const std::vector<寻敌标签>& 标签);
  /// Searches now (目标物体 = result).
  void 搜索();
  /// Proximity burst: within 接近目标爆炸的距离 of the target, raises 攻击判定成功事件
  /// and destroys the projectile 0.1 s later. Bound to an event list by templates.
  void 接近目标爆炸();

 protected:
  /// Turns toward the target (interpolated); kinds override.
  virtual void 转向();
  void 移动();

 private:
  eng::TimerId 寻敌计时_ = 0;
  bool 已爆炸_ = false;
};

class 子弹飞行_追踪_导弹 : public eng::Comp<子弹飞行_追踪_导弹, 子弹飞行_追踪> {
 public:
  /// Turn rates in degrees per second.
  float 旋转初速度 = 90;
  float 旋转最大速度 = 360;
  float 旋转加速度 = 180;
  float 旋转速度 = 0;

  void on_enable() override;

 protected:
  /// Within one step of facing the target the turn rate falls back to 旋转初速度 and
  /// nothing turns; otherwise the rate grows and the missile turns by at most one step.
  void 转向() override;
};
