// How the bullets of a burst scatter around the launcher's heading.
#pragma once

/// The angle offset each bullet of a burst gets.
enum class 连射_振动方式类型 : int {
  /// None: every bullet flies along the launcher's heading.
  无 = 0,
  /// Uniform in ±最大角度/2.
  随机角度 = 1,
  /// Uniform in ±当前最大角/2, the range growing through the burst.
  递增随机角度 = 2,
  /// 最大角度 × (noise − 0.5), the noise read at the launcher's x position.
  柏林噪声_随机角度 = 3,
  /// As the previous with the range growing through the burst.
  柏林噪声_递增随机角度 = 4,
};

class 连射振动参数 {
 public:
  连射_振动方式类型 振动方式 = 连射_振动方式类型::无;
  /// Degrees.
  float 最大角度 = 0;

  连射振动参数() = default;
  连射振动参数(连射_振动方式类型 方式, float 角度) : 振动方式(方式), 最大角度(角度) {}
};
