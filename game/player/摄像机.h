// The camera rig: it follows the player, looks toward the mouse on PC,
// zooms to the chosen view distance, shakes on request and closes in on the
// selected unit in management mode. The rig is the object "摄像机"; its
// child "摄像机抖动层" carries the camera object as its first child, whose
// world position and size drive the engine's orthographic camera.
#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/core/表现端口.h"
#include "game/core/附加设置.h"

class 摄像机 : public eng::Comp<摄像机> {
 public:
  // ---- shared state ----
  /// Look target on PC (midpoint of player and mouse); zero = look at the player.
  static inline eng::Vec3 摄像机方向{};
  /// View size, clamped to [5, 20] (set by the settings' view buttons).
  static inline float& 当前相机缩放 = 附加设置::相机缩放;
  /// The camera object.
  static inline eng::Ref<eng::Object> cam;
  static inline eng::Ref<摄像机> 脚本;

  // ---- instance fields ----
  float 跟随速度 = 1;
  eng::Ref<eng::Object> 摄像机抖动层;
  float 摄像机高度 = -10;
  /// Current shake strength.
  float 抖动幅度 = 1;
  /// Shake time left, s.
  float 抖动时间 = 0;
  eng::Vec3 抖动位置{};
  /// Look-target interpolation factor.
  float 摄像机拉长插值 = 0.02f;
  /// The player; none = the live player state's object.
  eng::Ref<eng::Object> player;

  void on_create() override;
  void on_enable() override;
  void on_destroy() override;
  void on_late_frame() override;

  /// A shake request from a weapon, explosion or emitter: with pos not zero the strength fades
  /// with the x-y distance d from pos to the camera, × (1 − d / 30); a positive result replaces
  /// the running shake.
  static void 摄像机抖动(float 幅度, eng::Vec3 pos, float 振动时间);
  void 抖动(float 幅度, float 时间);

  /// How far the look-ahead may take the view from the vehicle, as a share of
  /// the half-view: the vehicle stays in the middle, clear of the HUD along
  /// the edges (the mode bar, the status block, the touch sticks).
  static constexpr float k看向范围 = 0.45f;
  /// The look-ahead offset from the vehicle, cut to k看向范围 of the half-view
  /// (half-height 半高, the window's aspect).
  static eng::Vec2 限制看向偏移(eng::Vec2 偏移, float 半高);

  /// Whether management mode is on (the management panel is open).
  static bool 是否管理模式() { return 表现::端口().管理模式(); }
  /// The orthographic size the rig currently shows.
  float 当前大小() const { return 大小_; }
  /// Program-start values of every static.
  static void 重置为初始值();

 private:
  eng::Object* 目标玩家() const;
  /// Where the camera looks, without the shake.
  eng::Vec3 看向_{};
  float 大小_ = 12;
  bool 已定位_ = false;
};

/// Requests a camera shake when it starts (if 开始自动播放) and on 播放.
class 摄像机_抖动 : public eng::Comp<摄像机_抖动> {
 public:
  float 振动等级 = 1;
  float 振动时间 = 0.5f;
  bool 开始自动播放 = true;
  /// Destroys the object once the shake has run.
  bool 自动销毁 = false;
  /// Attenuate by the distance from this object to the camera.
  bool 是否以当前为目标距离 = true;

  void on_first_run() override;
  void 播放();
};
