// The burst pattern: salvos of 弹幕数 bullets, one every 射击间隔 / 攻击速度
// seconds, with a pause of 攻击间隔 (scaled by the slot's chips) / 攻击速度
// between salvos, each bullet turned off the launcher's heading by the
// jitter mode. The weapon of machine guns, tesla towers, enemy planes and
// bosses, and of projectiles that burst into fragments.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/伤害参数类.h"
#include "game/combat/攻击方式.h"
#include "game/combat/芯片强化参数.h"
#include "game/combat/连射振动参数.h"

class 攻击方式_连射 : public eng::Comp<攻击方式_连射, 攻击方式> {
 public:
  /// Fire salvos in the continuous routine (with a slot: the turret's 启用 at every salvo).
  bool 持续 = false;
  /// The projectile template.
  eng::Ref<eng::Object> 子弹;
  /// Damage type and amount of a record the component builds itself.
  伤害参数类型 类型 = 伤害参数类型::物理伤害;
  int 伤害 = 0;
  /// Spacing of the shots within a salvo, s.
  float 射击间隔 = 0.1f;
  /// Shots per salvo.
  int 弹幕数 = 1;
  /// Pause between salvos, s.
  float 攻击间隔 = 1;
  ::阵营 阵营 = ::阵营::Player;
  连射_振动方式类型 振动方式 = 连射_振动方式类型::无;
  /// Jitter range, degrees.
  float 最大角度 = 0;
  /// Divides every wait.
  float 攻击速度 = 1;
  /// On a template: the object to fire from (its own object when empty).
  eng::Ref<eng::Object> 发射器;
  /// The slot's live chip record, or the pattern's own default one.
  std::shared_ptr<芯片强化参数> 芯片参数 = std::make_shared<芯片强化参数>();
  /// The weapon slot carrying the launcher (it implements 武器槽接口); may be empty.
  eng::Ref<eng::Component> 槽;
  /// The jitter range of the next bullet in a growing mode.
  float 当前最大角 = 0;
  /// 最大角度 / 弹幕数.
  float 递增量 = 0;
  /// Euler angles of the last bullet (the fixed-angle salvo fires along them).
  eng::Vec3 角度;

  攻击方式_连射() = default;
  攻击方式_连射(const 攻击方式_连射& o);
  /// An owner's pattern: 持续 = 启用, the record's camp and launcher, and the slot link
  /// when the launcher's parent carries a weapon slot. Without 振动 the mode is 无.
  攻击方式_连射(eng::Ref<eng::Object> 子弹, float 射击间隔, int 弹幕数, float 攻击间隔, bool 启用, float 攻击速度,
                std::shared_ptr<伤害参数类> 参数, 连射振动参数 振动 = {});

  /// On a template: its record (built when it has none, launcher 发射器), attack speed 1,
  /// the slot link, then the continuous routine.
  void on_first_run() override;
  void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数) override;

  /// Forever: (with a slot, 1 s first) a salvo when 持续, then "事件" to the launcher;
  /// then the pause between salvos.
  eng::Routine 连发弹幕_持续();
  /// One salvo, no event.
  eng::Routine 连发弹幕();
  /// 递增量 = 最大角度 / 弹幕数, then one salvo (run by 运行).
  void 攻击() override;
  /// One salvo along the stored 角度, with the record unchanged (no chip scaling).
  eng::Routine 连射弹幕_定点发射();
  /// Fires one bullet from the launcher; false when the launcher is gone.
  bool 生成子弹();

 private:
  /// The jitter offset of the next bullet, degrees (advances the growing range).
  float 振动偏移(const eng::Object& 发射器);
};
