// The spread pattern: volleys of 弹幕数 bullets fanned over 角度 degrees
// around the launcher's heading, evenly or at random, with a pause of
// 攻击间隔 (scaled by the slot's chips) / 攻击速度 between volleys. The
// weapon of spread guns and of projectiles that burst into a fan.
#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/伤害参数类.h"
#include "game/combat/攻击方式.h"
#include "game/combat/芯片强化参数.h"

/// How the bullets of a volley share the spread.
enum class 散射方式类型 : int {
  /// Each bullet at a random whole degree in [−角度/2, 角度/2).
  随机 = 0,
  /// Whole-degree steps of 角度 / 弹幕数 from −角度/2.
  平均 = 1,
};

class 攻击方式_散射 : public eng::Comp<攻击方式_散射, 攻击方式> {
 public:
  /// Fire volleys in the continuous routine (kept from construction).
  bool 持续 = false;
  /// The projectile template.
  eng::Ref<eng::Object> 子弹;
  /// Damage type and amount of a record the component builds itself.
  伤害参数类型 类型 = 伤害参数类型::物理伤害;
  int 伤害 = 0;
  /// Bullets per volley.
  int 弹幕数 = 1;
  /// Pause between volleys, s.
  float 攻击间隔 = 1;
  ::阵营 阵营 = ::阵营::Player;
  /// Total spread, whole degrees.
  int 角度 = 45;
  散射方式类型 散射方式 = 散射方式类型::随机;
  /// The slot's live chip record, or the pattern's own default one.
  std::shared_ptr<芯片强化参数> 芯片参数 = std::make_shared<芯片强化参数>();
  /// Divides the pause (kept from construction).
  float 攻击速度 = 1;
  /// On a template: the object to fire from (its own object when empty).
  eng::Ref<eng::Object> 发射器;
  /// The weapon slot carrying the launcher (it implements 武器槽接口); may be empty.
  eng::Ref<eng::Component> 槽;

  攻击方式_散射() = default;
  攻击方式_散射(const 攻击方式_散射& o);
  /// An owner's pattern: 持续 = 启用, the record's camp and launcher, and the slot link
  /// when the launcher's parent carries a weapon slot.
  攻击方式_散射(eng::Ref<eng::Object> 子弹, int 散射角度, int 弹幕数, float 攻击间隔, std::shared_ptr<伤害参数类> 参数,
                bool 启用, float 攻击速度, 散射方式类型 散射方式);

  /// On a template: 发射器 defaults to its own object and becomes the record's launcher
  /// (the record built when it has none), the slot link, then the continuous routine.
  void on_first_run() override;
  void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数) override;

  /// Forever: (with a slot, 1 s first) a volley and "事件" to the launcher when 持续; then
  /// the pause, or 0.5 s when it comes to 0 or less.
  eng::Routine 散射弹幕_持续();
  /// One volley, at once.
  void 散射弹幕_单次();
  void 攻击() override { 散射弹幕_单次(); }
  void 自动攻击(bool 开启) { 持续 = 开启; }

  /// The offset of bullet i of a volley, degrees (random for 随机).
  int 偏移(int i) const;
};
