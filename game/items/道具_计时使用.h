// The base of the items with a timed use (backup power, decoy, escape,
// elder's blood): a use that runs for a while and a cooldown after it, both
// shown on the item's square in the bar. The square's optional children are
// "冷却" (an image whose fill is the cooldown left), "使用" (an image whose
// fill is the use time left, shown only during a use) and "数值" (the whole
// seconds left). Each kind decides when a use starts and what it does; the
// base keeps the clocks and the display.
#pragma once
#include <string>

#include "engine/core/handle.h"
#include "engine/core/ui_widgets.h"
#include "game/items/被动道具.h"

class 道具_计时使用 : public eng::Comp<道具_计时使用, 被动道具> {
 public:
  /// Cooldown seconds.
  float 被动冷却时间 = 10;
  /// Use duration in seconds.
  float 持续时间 = 10;
  eng::Ref<eng::UiImage> 冷却;
  eng::Ref<eng::UiImage> 使用;
  eng::Ref<eng::UiText> 数值;
  bool 冷却中 = false;
  bool 使用中 = false;
  /// Cooldown left.
  float t = 0;
  /// Use time left.
  float t2 = 0;
  /// Time since the last step of a use.
  float t3 = 0;

  /// Finds the square's children "冷却", "使用" and "数值" when they are not set; the use
  /// fill starts hidden.
  void on_create() override;

 protected:
  /// Cooling starts: t = 被动冷却时间.
  void 开始冷却();
  /// A use starts (or is marked, to run once the cooldown is over): t2 = 时长, t3 = 0, the
  /// use fill shown.
  void 开始使用(float 时长);
  /// One frame of the cooldown: t counts down; at 0 cooling ends. The fill shows t over
  /// 被动冷却时间 and the text the whole seconds left (cleared when 清空文字 and over).
  void 冷却倒计时(float dt, bool 清空文字 = false);
  /// The use fill at 比例 of its length (hidden when not 显示).
  void 显示使用(bool 显示, float 比例);
  void 显示数值(const std::string& s);
};
