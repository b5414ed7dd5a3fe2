// The on-screen marker of a weapon slot: a small button on the interface
// panel, one per slot, created by the slot. It shows the slot's kind (the
// position's name in its child "名称", the position's icon and colour from
// the slot icon table in its child "武器图标") and the mounted turret's
// catalogue name in its child "炮台名称" (empty when none); its background
// tells an occupied slot from an empty one.
//
// In management mode (a panel open) it sits at the slot's screen position
// and shows its icon; outside it, the icon and the direction indicator
// (攻击方向) are hidden. Clicking it raises 点击 with the slot (the weapon
// list opens from there). It ends with its slot.
#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class 武器槽;

class 武器槽UI显示 : public eng::Comp<武器槽UI显示> {
 public:
  /// The slot it shows.
  eng::Ref<武器槽> 槽;
  /// Direction indicator (optional), hidden outside management mode.
  eng::Ref<eng::Object> 攻击方向;
  /// Background colours with and without a turret.
  eng::Color 已装载颜色{0.4f, 0.9f, 0.4f, 1};
  eng::Color 空槽颜色{0.7f, 0.7f, 0.7f, 0.6f};

  /// Raised when the marker is clicked (after the slot is known).
  static inline std::function<void(武器槽&)> 点击;

  /// Binds the slot, wires the button, sets the icon and the labels.
  void 初始化(武器槽& 槽_);
  /// The slot position's icon, colour and name.
  void 设置图标();
  /// Management mode: at the slot's screen position with the icon shown.
  void 显示();
  /// The turret label and the background colour.
  void 刷新显示();
  void on_late_frame() override;
  void 被点击();

 private:
  void 隐藏图标();
  /// The icon has been shown in the current opening of management mode.
  bool 已显示_ = false;
};
