// The skill bar: a row of buttons built from one button template, one per
// child of the platform's layout ("列表_PC" or "列表_安卓"), all inactive until
// a skill claims one. Button 0 (Space on PC) is the vehicle's skill; the turret
// skills take the lowest free button from 1 on (keys 1–9).
#pragma once
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "game/player/技能类型.h"

class 技能列表 : public eng::Comp<技能列表> {
 public:
  /// The buttons of the live bar, in layout order.
  static inline std::vector<eng::Ref<eng::Object>> 技能按键;
  /// The keys of the buttons in order: Space, then the digit keys 1 to 9. Buttons past
  /// these have no key (they still work by touch or click).
  static constexpr std::array<eng::Key, 10> 按键组{
      eng::Key::Space,  eng::Key::Alpha1, eng::Key::Alpha2, eng::Key::Alpha3, eng::Key::Alpha4,
      eng::Key::Alpha5, eng::Key::Alpha6, eng::Key::Alpha7, eng::Key::Alpha8, eng::Key::Alpha9};
  static inline eng::Ref<技能列表> 脚本;

  /// Holds the layouts "列表_PC" and "列表_安卓"; none: the bar's own object.
  eng::Ref<eng::Object> 技能栏;
  /// The button template (carries a 技能按钮).
  eng::Ref<eng::Object> 技能按键样式;
  /// The layout in use.
  eng::Ref<eng::Object> 列表;

  void on_create() override;
  void on_enable() override;
  void on_destroy() override;

  /// Builds the buttons once: one per layout child, at that child, inactive.
  void 建立按钮();
  /// Activates and returns the button for a skill: button 0 for the vehicle, else the first
  /// inactive one from 1 on. None when the bar has no such button (the skill stays inert).
  /// A skill asking before the bar was enabled gets the bar built first.
  static eng::Object* 获取技能按键(技能按键类型 类型);
  /// Program-start values of the statics.
  static void 重置为初始值();

 private:
  bool 已建立_ = false;
};
