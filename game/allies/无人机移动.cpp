/*
 * Moves or turns an object by one step per call and picks targets for the drones. The moves keep
 * no state of their own: the caller passes the object, the centre or goal and the size of the
 * step, and 追踪转向 carries its turning speed from call to call in the caller's variable. 可以攻击 also
 * guards the division in 攻击等待.
 */
#include "game/allies/无人机移动.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/core/物体相关处理.h"

namespace 无人机移动 {

void 后退(eng::Object& 物体, eng::Vec2 中心) {
  const eng::Vec2 d = (物体.position2() - 中心).normalized();
  if (d.sq_length() == 0) return;
  物体.translate(eng::Vec3{d * k后退步长, 0});
}

void 靠近(eng::Object& 物体, eng::Vec2 目标, float 系数) {
  const eng::Vec3 p = 物体.position();
  // The goal takes the object's own z, so the blend leaves its depth alone.
  物体.set_position(eng::lerp(p, eng::Vec3{目标, p.z}, eng::clamp01(系数)));
}

void 环绕(eng::Object& 物体, eng::Vec2 中心, float 角度) {
  const eng::Vec2 r = eng::rotate(物体.position2() - 中心, 角度);
  物体.set_position(中心 + r);
  物体.set_angle(物体.angle() + 角度);
}

void 追踪转向(eng::Object& 物体, eng::Vec3 目标, float& 旋转速度, float 旋转初速度, float 旋转最大速度,
              float 旋转加速度) {
  const float a = 物体相关处理::计算两物角度(物体, 目标).z;
  const float 差 = eng::delta_angle(物体.angle(), a);
  // At 90 degrees per second and a 0.02 s frame one step is 1.8 degrees; a heading 10 degrees off
  // first gains speed, then turns at the raised speed.
  if (std::fabs(差) > 旋转速度 * eng::dt()) {
    旋转速度 = std::min(旋转最大速度, 旋转速度 + 旋转加速度 * eng::dt());
    物体相关处理::转向目标_角度(物体, 目标, 旋转速度);
  } else {
    旋转速度 = 旋转初速度;
  }
}

eng::Object* 寻找敌人(const eng::Object& 物体, float 寻敌距离, const eng::Object& 玩家, float 独立作战距离) {
  std::vector<eng::Volume*> vols;
  eng::engine().physics().overlap_circle(物体.position2(), 寻敌距离, vols);
  for (eng::Volume* v : vols) {
    eng::Object& o = v->object();
    if (o.tag() == "敌人" && eng::distance(o.position2(), 玩家.position2()) < 独立作战距离) return &o;
  }
  return nullptr;
}

bool 可以攻击(float 攻击速度) { return 攻击速度 > 0 && std::isfinite(攻击速度); }

double 攻击等待(float 间隔, float 攻击速度) {
  return 可以攻击(攻击速度) ? static_cast<double>(间隔 / 攻击速度) : static_cast<double>(间隔);
}

}  // namespace 无人机移动
