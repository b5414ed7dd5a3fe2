// The on-screen marker of a weapon slot: a small button on the interface
// panel, one per slot, created by the slot. It shows the slot's kind (the
// position's name in its child "名称", the position's icon and colour from
// the slot icon table in its child "武器图标") and the mounted turret's
// catalogue name in its child "炮台名称" (empty when none); its background
// tells an occupied slot from an empty one.
//
// In management mode (a panel open) it sits at the slot's screen position
// and shows its icon; outside it, the icon and the direction indicator
// (攻击方向) are hidden. Pressing it opens the weapon list with the turrets
// its slot takes; the turret picked there (消息::武器列表选中武器) is taken
// from the holdings first, then the one it replaces goes back. It ends with
// its slot.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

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

  /// The marker pressed last (its direction indicator is the one shown).
  static inline eng::Ref<武器槽UI显示> 上一次激活的UI;

  static void messages(eng::MessageTable& t);

  /// Binds the slot, wires the button, sets the icon and the labels.
  void 初始化(武器槽& 槽_);
  /// The slot position's icon, colour and name.
  void 设置图标();
  /// Management mode: at the slot's screen position with the icon shown.
  void 显示();
  /// The turret label and the background colour.
  void 刷新显示();
  void on_late_frame() override;
  /// The marker's button: the weapon list in the install use with the eligible turrets,
  /// this marker's direction indicator shown.
  void 按下();
  /// The held turrets this slot takes: every turret for a 通用 slot, otherwise the
  /// turrets of its 部位 or 通用.
  void 显示武器列表();
  /// The eligible held turrets with their counts.
  eng::OrderedMap<int, int> 可安装炮台() const;
  /// The player picked ID: nothing unless ID is held; then one ID leaves the holdings, the
  /// turret mounted so far comes back, and ID is mounted.
  void 武器列表选中武器(int ID);

 private:
  void 隐藏图标();
  /// The icon has been shown in the current opening of management mode.
  bool 已显示_ = false;
};
