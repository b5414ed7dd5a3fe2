// Small 2D/3D math used by the engine and the game. Play happens in z = 0;
// objects turn about z only, so an angle is the z Euler angle in degrees.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float sq_length() const { return x * x + y * y; }
  /// Unit vector; a zero vector stays zero.
  Vec2 normalized() const { float l = length(); return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{}; }
};
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sq_length() const { return x * x + y * y + z * z; }
  Vec3 normalized() const { float l = length(); return l > 1e-12f ? Vec3{x / l, y / l, z / l} : Vec3{}; }
};
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;  // 0..1
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color rgb8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr bool operator==(const Color&) const = default;
};

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { t = clamp01(t); return a + (b - a) * t; }
/// Angle in [0, 360).
inline float wrap_angle(float deg) {
  float a = std::fmod(deg, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a = 0;
  return a;
}
/// Signed shortest difference b - a in (-180, 180].
inline float delta_angle(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}
/// Shortest-arc angle blend, the z-only form of a spherical rotation blend.
inline float lerp_angle(float a, float b, float t) { return a + delta_angle(a, b) * clamp01(t); }
/// Local "up" (Y heading) of an object turned by deg about z.
inline Vec2 up_of(float deg) { float r = deg * kDeg2Rad; return {-std::sin(r), std::cos(r)}; }
inline Vec2 right_of(float deg) { float r = deg * kDeg2Rad; return {std::cos(r), std::sin(r)}; }
/// Angle that turns "up" onto d (0 for a zero vector).
inline float angle_of_up(Vec2 d) {
  if (d.sq_length() < 1e-20f) return 0;
  return wrap_angle(std::atan2(-d.x, d.y) * kRad2Deg);
}
inline Vec2 rotate(Vec2 v, float deg) {
  float r = deg * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// Float to int, truncating toward zero and saturating; NaN gives 0.
inline int32_t to_int(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
/// 64-bit value saturated into int32.
inline int32_t sat_int(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace eng
