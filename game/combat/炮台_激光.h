// The laser: searches for a target and, while it has one in range, turns to
// it at once and holds a beam along its up axis. What the ray meets first is
// hit every 伤害频率 seconds; with a 持续时间 the beam lasts that long plus
// 2 s, then cools down for 攻击频率 seconds (both scaled by the attack speed).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/audio.h"
#include "engine/core/handle.h"
#include "engine/core/line_renderer.h"
#include "engine/core/object.h"
#include "game/combat/子弹属性.h"
#include "game/combat/寻敌标签.h"
#include "game/combat/炮台基础.h"
#include "game/combat/自动寻敌.h"

class 炮台_激光 : public eng::Comp<炮台_激光, 炮台基础> {
 public:
  /// The beam line (world space; taken from the object when left empty).
  eng::Ref<eng::LineRenderer> MylineRenderer;
  /// Search radius and beam length.
  float 攻击半径 = 6;
  /// Seconds between hits on what the beam touches.
  float 伤害频率 = 0.2f;
  /// Beam time before a cool-down is due (plus 2 s); 0 fires for as long as there is a target.
  float 持续时间 = 0;
  /// Cool-down after a beam, s.
  float 攻击频率 = 3;
  std::vector<寻敌标签> 寻敌标签组 = {寻敌标签::敌人};
  /// Seconds between searches.
  float 寻敌频率 = 1;
  /// Push of each hit.
  float 推力 = 0;
  /// Collision layers the ray sees: layer 11 only.
  uint32_t 射线层 = 1u << 11;
  /// Charge, muzzle and impact effect objects (optional).
  eng::Ref<eng::Object> obj准备;
  eng::Ref<eng::Object> obj发射;
  eng::Ref<eng::Object> obj伤害;
  /// Charge and beam clips (resource names; the charge clip is kept for content).
  std::string 蓄力音效;
  std::string 射线音效;
  /// The sound player: the object's audio source, if it has one.
  eng::Ref<eng::AudioSource> 音效;
  /// The search around the turret (built when it first runs).
  std::shared_ptr<自动寻敌> 寻敌;
  /// A plain hit object carrying the laser's record (no chip scaling).
  std::shared_ptr<子弹属性> 攻击判定;
  /// Beam time of the current firing, s.
  float time = 0;
  /// Kept for content; the beam cycle has no charge-up phase.
  float 准备时间 = 2;
  float 发射时间 = 0.5f;
  /// Current beam length.
  float 当前攻击距离 = 0;
  /// The hit timer: a hit is due when it has run out.
  float 攻击间隔 = 0;
  /// Remaining cool-down, s.
  float 攻击冷却 = 0;

  炮台_激光() = default;
  /// Copies the settings; the copy builds its own search and hit object when it first runs.
  炮台_激光(const 炮台_激光& o);

  void on_first_run() override;
  void on_frame() override;

  /// The beam's near end: 0.2 units ahead of the turret along its up axis.
  eng::Vec2 起点() const;

 private:
  /// One frame of beam: turn, cast, hit when due, length and line.
  void 发射(float 帧时长);
  void 关闭();
  eng::TimerId 寻敌计时_ = 0;
};
