// The shared control state and the vehicle's movement. Input components
// (keyboard and mouse on PC, two on-screen joysticks on touch builds) write
// the movement direction and the aim; 操作 turns them into motion according
// to the vehicle's control mode, so a tank, a fighter, an insect king and a
// saucer each handle differently.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/机型参数类.h"

namespace eng {
class UiText;
}

class 操作 : public eng::Comp<操作> {
 public:
  // ---- shared control state ----
  /// Non-zero suspends movement (set on the player's death, cleared when a run starts).
  static inline int 是否移动 = 0;
  /// Non-zero suspends turning.
  static inline int 是否旋转 = 0;
  /// Movement input: a unit vector in x-y, or zero.
  static inline eng::Vec3 移动方向{};
  /// Aim as Euler angles (z = heading in degrees).
  static inline eng::Vec3 旋转方向{};
  /// The loaded vehicle's control mode.
  static inline 操作模式 操作_模式 = 操作模式::经典;
  /// Current speed of the throttle modes (fighters, tank, insect king).
  static inline float 当前速度 = 0;
  static inline eng::Ref<操作> 脚本;

  // ---- instance fields ----
  /// The frame-rate text (kept up to date by its 帧率显示).
  eng::Ref<eng::UiText> 显示帧数;
  float 移动速度倍率 = 1;
  /// Not read by the movement.
  bool 打开UI = false;
  /// The player's vehicle; none = the object carrying this component.
  eng::Ref<eng::Object> player;

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;

  /// The run start: zeroes 是否移动, 是否旋转, 当前速度, 移动方向 and 旋转方向, and takes the
  /// chosen vehicle's control mode.
  static void 开局重置();
  /// Program-start values of every static (tests and a fresh process).
  static void 重置为初始值();
  /// The chosen vehicle's control mode (经典 when the vehicle is not in the table).
  static 操作模式 机型操作模式();

  /// One frame of movement of 物体 by the mode's speed rule (dt = frame time).
  void 移动(eng::Object& 物体, float dt);
  /// One frame of turning of 物体 by the mode and platform.
  void 旋转(eng::Object& 物体, float dt);

  eng::Object* 目标物体() const;
};

/// Keyboard and mouse input on PC; removes itself on any other platform.
class 操作_PC : public eng::Comp<操作_PC> {
 public:
  enum class 操作模式 : int { 键盘 = 0, 键盘_鼠标 = 1 };
  static inline eng::Ref<操作_PC> 脚本;

  /// The camera object (none: the camera rig's camera).
  eng::Ref<eng::Object> 主摄像机;
  /// Degrees per second of the keyboard-only steering.
  float 角速度 = 360;
  操作模式 模式 = 操作模式::键盘_鼠标;
  /// The player's vehicle; none = the object carrying this component.
  eng::Ref<eng::Object> player;
  /// Heading in degrees (keyboard only).
  float x = 0;
  /// Speed per frame (keyboard only).
  float z = 0;

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;

  /// Layer mask of the item crates (layer 12).
  static constexpr uint32_t 道具箱层 = 4096;
  /// A crate under the screen point starts flying to the player (message "拾取"); true when one did.
  static bool 拾取物品(eng::Vec2 屏幕坐标);

 private:
  void 键盘鼠标(eng::Object& p);
  void 键盘(eng::Object& p, float dt);
};
