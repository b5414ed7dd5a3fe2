// The on-screen marker of a weapon slot: a small button on the interface
// panel that follows its slot's screen position and shows whether a turret
// is installed (its text is the turret's catalogue ID, empty when none).
// Clicking it raises 点击 with the slot (the weapon list opens from there).
// It ends with its slot.
#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

class 武器槽;

class 武器槽UI显示 : public eng::Comp<武器槽UI显示> {
 public:
  /// The slot it shows.
  eng::Ref<武器槽> 槽;
  /// Colours of the marker with and without a turret.
  eng::Color 已装载颜色{0.4f, 0.9f, 0.4f, 1};
  eng::Color 空槽颜色{0.7f, 0.7f, 0.7f, 0.6f};

  /// Raised when the marker is clicked (after the slot is known).
  static inline std::function<void(武器槽&)> 点击;

  /// Links the marker to its slot and places it.
  void 初始化(武器槽& 槽_);
  void on_late_frame() override;
  void 被点击();

  /// Follows the slot: screen position, colour and text; ends itself once the slot is gone.
  void 刷新();
};
