// The name label of a turret in management mode: pointing at a mounted
// turret (mouse on PC, a finger on touch) shows its catalogue name over it;
// pointing away, or leaving management mode, hides the label again.
//
// Turrets are world objects named after their catalogue ID (the slot names
// what it installs), so the label finds the name through the catalogue. One
// label per HUD; its live instance is 物体名称显示UI.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ui_widgets.h"

class 炮台名称显示 : public eng::Comp<炮台名称显示> {
 public:
  /// The label object; none: this object.
  eng::Ref<eng::Object> 名称显示;
  /// Its text; none: the first label at or below 名称显示.
  eng::Ref<eng::UiText> text;
  /// How near the pointer must come to a turret's centre, world units.
  float 悬停半径 = 0.4f;

  static inline eng::Ref<炮台名称显示> 物体名称显示UI;
  /// Where a hidden label waits, far off screen at any resolution.
  static constexpr eng::Vec3 kHidden{5000, 5000, 0};

  /// Shows the catalogue name of ID over the world point 当前坐标; IDs missing from the
  /// catalogue are ignored.
  static void 显示(int ID, eng::Vec3 当前坐标);
  /// Moves the label out of sight.
  static void 不显示();

  /// The pointer came onto an object: its name shows when the object's name is a catalogue ID.
  void 指针进入(eng::Object& 物体);
  /// The pointer left the object it was on.
  void 指针离开();
  /// The mounted turret nearest the screen point within 悬停半径, or null.
  eng::Object* 指针下的炮台(eng::Vec2 屏幕点) const;

  bool 显示中() const { return 显示中_; }
  /// The catalogue ID shown (0: none).
  int 当前ID() const { return 当前ID_; }

  void on_create() override;
  void on_destroy() override;
  void on_late_frame() override;

 private:
  eng::Object* 标签物体();
  eng::UiText* 标签();
  void 放置();
  /// Where the pointer is this frame; false when there is none.
  static bool 指针位置(eng::Vec2& out);

  eng::Ref<eng::Object> 悬停_;
  eng::Vec3 坐标_;
  int 当前ID_ = 0;
  bool 显示中_ = false;
  /// The label shows because the pointer is on 悬停_.
  bool 悬停中_ = false;
};
