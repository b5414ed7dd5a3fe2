// Turning and moving objects in the play plane. An object's angles are its
// Euler angles (0, 0, z); z is in degrees. Frame-rate independent smoothing
// uses frame time × 标准帧率.
#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"

class 物体相关处理 {
 public:
  /// Puts the object back onto the play plane: position z = 0, angles (0, 0, z).
  static void 强制2D(eng::Object& 物体);

  /// The angles that point the up axis from 自身 toward 目标 (z dropped), with z in (−180, 180]:
  /// right −90, left 90, below 180. When the points coincide there is no direction and
  /// 当前角度 comes back (z mapped into the same range).
  static eng::Vec3 计算两点角度(eng::Vec3 自身, eng::Vec3 目标, eng::Vec3 当前角度 = {});
  /// 计算两点角度 from the object's position; coinciding points keep its angle.
  static eng::Vec3 计算两物角度(const eng::Object& 物体, eng::Vec3 目标);
  /// Turns the object to face 目标 at once.
  static void 立刻转向(eng::Object& 物体, eng::Vec3 目标);

  /// Turns toward 目标 by at most frame time × 角速度 degrees; true (and snapped) when aligned.
  static bool 转向目标_角度(eng::Object& 物体, eng::Vec3 目标, float 角速度);
  /// 当前速度 eases toward 最大速度 (factor frame time × 插值 × 标准帧率), then turns with it.
  static bool 转向目标_角度_插值加速(float& 当前速度, float 最大速度, float 插值, eng::Object& 物体, eng::Vec3 目标);
  /// 当前速度 grows by frame time × 加速度 up to 最大速度, then turns with it.
  static bool 转向目标_角度_匀加速(float& 当前速度, float 最大速度, float 加速度, eng::Object& 物体, eng::Vec3 目标);
  /// Like 转向目标_角度 with the desired angles given.
  static bool 转向角度_2D(eng::Object& 物体, eng::Vec3 目标角度, float 速度);
  /// For current angles 物体: the desired z (in [0, 360)) when within one step of it,
  /// else the signed step ±(frame time × 速度).
  static float 转向角度_2D(eng::Vec3 物体, eng::Vec3 目标角度, float 速度);
  /// Blends the rotation toward facing 目标 by the shortest arc (factor frame time × 速度 × 标准帧率).
  static void 转向目标_插值(eng::Object& 物体, eng::Vec3 目标, float 速度);
  /// 0 when within 5 degrees of facing 目标 (and then snapped); else the turning direction ±1.
  static int 转向目标_计算方向(eng::Object& 物体, eng::Vec3 目标, float 角速度);

  /// position += 方向 × 移动速度 × frame time.
  static void 移动_平移(eng::Object& 物体, eng::Vec3 方向, float 移动速度);
  /// 当前速度 eases toward 最大速度 by 插值 per call (no frame-time factor), then moves.
  static void 移动_平移_插值加速(float& 当前速度, float 最大速度, float 插值, eng::Object& 物体, eng::Vec3 方向);
  /// 当前速度 eases toward 最大速度 (factor frame time × 插值 × 标准帧率), then moves.
  static void 移动_插值加速(eng::Object& 物体, eng::Vec3 方向, float& 当前速度, float 最大速度, float 插值);
  /// Moves toward (目标.x, 目标.y, 0) by the fraction clamp01(frame time × 插值 × 标准帧率).
  static void 移动_插值(eng::Object& 物体, eng::Vec3 目标, float 插值);

  /// Where 当前 lies between min and max as a factor: 1 if min ≥ max or 当前 = max; 0 at or
  /// below min; 1 above max when 不取大于1; else (当前 − min) / (max − min), which may exceed 1.
  static float 数值取值倍率(float min, float max, float 当前, bool 不取大于1);
};
