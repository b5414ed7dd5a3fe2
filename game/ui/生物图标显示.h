// The icon with a health bar that a boss or an ally carries on the HUD.
//
// The component sits on the creature (敌人属性 attaches it when the creature
// asks for an icon); the icon itself is a UI object under the HUD container
// "Canvas/UI/状态显示/生物图标显示". While the creature is on screen only the
// bar shows, at the creature; when it leaves the screen the icon, picture
// and bar, is pinned to the screen border on the line from the screen centre
// toward it, smaller the farther away it is. The icon hides in management
// mode and goes with its creature: on "敌人死亡" or when destroyed.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/ui_widgets.h"
#include "game/core/消息.h"
#include "game/enemies/敌人属性.h"

class 生物图标显示 : public eng::Comp<生物图标显示> {
 public:
  图标显示类型 类型 = 图标显示类型::无;
  /// Distance to the camera at which the icon reaches its smallest size.
  float 最大距离 = 100;
  /// Icon picture (resource path); the creature's own icon wins when it has one.
  std::string 图片;
  /// Icon template; none: the template "UI/生物图标显示", or a plain built icon.
  eng::Ref<eng::Object> 生物图标样式;
  /// The created icon.
  eng::Ref<eng::Object> 图标UI;
  /// Its picture (child "遮罩/图标") and health bar (child "血量").
  eng::Ref<eng::UiImage> 图标;
  eng::Ref<eng::UiImage> 血量;
  /// The creature's attributes, when it has them.
  eng::Ref<敌人属性> 属性;
  /// Life at a full bar.
  float 最大血量 = 0;

  static constexpr const char* kTemplate = "UI/生物图标显示";
  static constexpr const char* kContainerPath = "Canvas/UI/状态显示/生物图标显示";
  /// Distance of a pinned icon from the screen border, screen pixels.
  static constexpr float kInset = 30;
  static constexpr float kSmallest = 0.2f;
  static constexpr eng::Color k友方颜色 = eng::Color::rgb8(119, 185, 255, 200);
  static constexpr eng::Color kBoss颜色 = eng::Color::rgb8(253, 58, 58, 200);

  void on_create() override;
  void on_first_run() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void on_late_frame() override;

  /// Fixes the life at a full bar; from then on the creature's 最大生命 is no longer followed.
  void 设置最大血量(int 值);
  /// The creature died: its icon goes.
  void 敌人死亡();
  /// Takes the kind and picture from the attributes again (a new 开启图标) and tints the bar.
  void 刷新图标();

  /// Where the icon of a creature at screen point 屏幕点 goes on a screen of 屏幕大小 pixels.
  struct 位置 {
    eng::Vec2 点;
    bool 在屏幕内 = false;
  };
  static 位置 计算位置(eng::Vec2 屏幕点, eng::Vec2 屏幕大小);
  /// Uniform scale at 距离 from the camera: max(0.2, 1 − 距离 / 最大距离).
  static float 计算大小(float 距离, float 最大距离);
  /// The bar's fill: life / max, empty without a maximum.
  static float 血量填充(float 生命, float 最大血量);

  static void messages(eng::MessageTable& t) {
    t.on<&生物图标显示::敌人死亡>(消息::敌人死亡);
    t.on<&生物图标显示::设置最大血量>(消息::设置最大血量);
  }

 private:
  void 创建图标();
  void 定位();
  void 显示图片(bool 显示);
  void 销毁图标();
  static eng::Object* 图标容器();
  static eng::Object& 构建默认图标(eng::Object& 容器);
  bool 最大血量已设置_ = false;
};
