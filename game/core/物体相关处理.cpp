#include "game/core/物体相关处理.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/core/游戏设置.h"

namespace {

/// z in (−180, 180].
float 半周角度(float z) {
  z = eng::wrap_angle(z);
  return z > 180.0f ? z - 360.0f : z;
}

/// The z angle that points up from `from` toward `to`, in (−180, 180]; false when they coincide.
bool 朝向角度(eng::Vec3 from, eng::Vec3 to, float& z) {
  eng::Vec2 d = (to - from).xy().normalized();
  if (d.x == 0 && d.y == 0) return false;
  z = std::atan2(-d.x, d.y) * eng::kRad2Deg;
  if (z <= -180.0f) z += 360.0f;  // straight below gives 180, not −180
  return true;
}

/// The turning direction from b toward a (both in [0, 360)), the half-turn rule of the game.
int 转向方向(float b, float a) {
  if (b <= 180.0f) return (b < a && a < b + 180.0f) ? 1 : -1;
  return (b - 180.0f < a && a < b) ? -1 : 1;
}

/// One turning step of at most `step` degrees from the current z toward z `a`; true when snapped.
bool 转向一步(eng::Object& 物体, float a, float step) {
  a = eng::wrap_angle(a);
  float b = 物体.angle();
  if (-step < b - a && b - a < step) {
    物体.set_angle(a);
    return true;
  }
  物体.set_angle(b + step * float(转向方向(b, a)));
  return false;
}

float 帧率系数(float k) { return eng::dt() * k * 游戏设置::标准帧率; }

}  // namespace

void 物体相关处理::强制2D(eng::Object& 物体) {
  eng::Vec3 p = 物体.position();
  if (p.z != 0) 物体.set_position(eng::Vec3{p.x, p.y, 0});
  // Objects turn about z only, so (0, 0, z) is what they already hold.
}

eng::Vec3 物体相关处理::计算两点角度(eng::Vec3 自身, eng::Vec3 目标, eng::Vec3 当前角度) {
  float z;
  if (!朝向角度(自身, 目标, z)) return {当前角度.x, 当前角度.y, 半周角度(当前角度.z)};
  return {0, 0, z};
}

eng::Vec3 物体相关处理::计算两物角度(const eng::Object& 物体, eng::Vec3 目标) {
  return 计算两点角度(物体.position(), 目标, eng::Vec3{0, 0, 物体.angle()});
}

void 物体相关处理::立刻转向(eng::Object& 物体, eng::Vec3 目标) { 物体.set_angle(计算两物角度(物体, 目标).z); }

bool 物体相关处理::转向目标_角度(eng::Object& 物体, eng::Vec3 目标, float 角速度) {
  // With no direction the desired angle is the current one.
  float a = 计算两物角度(物体, 目标).z;
  return 转向一步(物体, a, eng::dt() * 角速度);
}

bool 物体相关处理::转向目标_角度_插值加速(float& 当前速度, float 最大速度, float 插值, eng::Object& 物体,
                                          eng::Vec3 目标) {
  当前速度 = eng::lerp(当前速度, 最大速度, 帧率系数(插值));
  return 转向目标_角度(物体, 目标, 当前速度);
}

bool 物体相关处理::转向目标_角度_匀加速(float& 当前速度, float 最大速度, float 加速度, eng::Object& 物体,
                                        eng::Vec3 目标) {
  当前速度 = std::min(最大速度, 当前速度 + eng::dt() * 加速度);
  return 转向目标_角度(物体, 目标, 当前速度);
}

bool 物体相关处理::转向角度_2D(eng::Object& 物体, eng::Vec3 目标角度, float 速度) {
  return 转向一步(物体, 目标角度.z, eng::dt() * 速度);
}

float 物体相关处理::转向角度_2D(eng::Vec3 物体, eng::Vec3 目标角度, float 速度) {
  float step = eng::dt() * 速度;
  float a = eng::wrap_angle(目标角度.z);
  float b = eng::wrap_angle(物体.z);
  if (-step < b - a && b - a < step) return a;
  return step * float(转向方向(b, a));
}

void 物体相关处理::转向目标_插值(eng::Object& 物体, eng::Vec3 目标, float 速度) {
  float z;
  if (!朝向角度(物体.position(), 目标, z)) return;
  物体.set_angle(eng::lerp_angle(物体.angle(), z, 帧率系数(速度)));
}

int 物体相关处理::转向目标_计算方向(eng::Object& 物体, eng::Vec3 目标, float /*角速度*/) {
  eng::Vec3 e = 计算两物角度(物体, 目标);
  float a = eng::wrap_angle(e.z);
  float b = 物体.angle();
  if (std::fabs(b - a) < 5.0f) {
    物体.set_angle(a);
    return 0;
  }
  return 转向方向(b, a);
}

void 物体相关处理::移动_平移(eng::Object& 物体, eng::Vec3 方向, float 移动速度) {
  物体.translate(方向 * 移动速度 * eng::dt());
}

void 物体相关处理::移动_平移_插值加速(float& 当前速度, float 最大速度, float 插值, eng::Object& 物体,
                                      eng::Vec3 方向) {
  当前速度 = eng::lerp(当前速度, 最大速度, 插值);
  移动_平移(物体, 方向, 当前速度);
}

void 物体相关处理::移动_插值加速(eng::Object& 物体, eng::Vec3 方向, float& 当前速度, float 最大速度, float 插值) {
  当前速度 = eng::lerp(当前速度, 最大速度, 帧率系数(插值));
  移动_平移(物体, 方向, 当前速度);
}

void 物体相关处理::移动_插值(eng::Object& 物体, eng::Vec3 目标, float 插值) {
  物体.set_position(eng::lerp(物体.position(), eng::Vec3{目标.x, 目标.y, 0}, 帧率系数(插值)));
}

float 物体相关处理::数值取值倍率(float min, float max, float 当前, bool 不取大于1) {
  if (min >= max || 当前 == max) return 1;
  if (当前 <= min) return 0;
  if (当前 > max && 不取大于1) return 1;
  return (当前 - min) / (max - min);
}
