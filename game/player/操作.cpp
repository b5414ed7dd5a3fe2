/*
 * Moves and turns the player's vehicle each frame from shared control state that input components
 * write. The control mode picks the rule: some modes move directly along the input, others push
 * the vehicle along its own heading at a speed kept in 当前速度 between frames. Turning runs after
 * movement, so a new heading affects heading-driven motion from the next frame on. All of this
 * state is static and therefore outlives the component, which is why it is reset at every run
 * start.
 */
#include "game/player/操作.h"

#include "engine/core/engine.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/player/加载机型.h"
#include "game/player/玩家状态.h"

namespace {

/// Blends the heading toward z (factor t, shortest arc).
void 瞄准(eng::Object& o, float z, float t) { o.set_angle(eng::lerp_angle(o.angle(), z, t)); }

}  // namespace

void 操作::on_create() {
  if (!脚本) 脚本 = eng::Ref<操作>(this);
  开局重置();
  // Every later run starts from rest too.
  游戏设置::开始游戏事件_全局事件.add(this, this, [] { 开局重置(); });
}

void 操作::on_destroy() {
  游戏设置::开始游戏事件_全局事件.remove(this, this);
  if (脚本.get() == this) 脚本.reset();
}

void 操作::开局重置() {
  是否移动 = 0;
  是否旋转 = 0;
  当前速度 = 0;
  移动方向 = {};
  旋转方向 = {};
  操作_模式 = 机型操作模式();
}

void 操作::重置为初始值() {
  是否移动 = 0;
  是否旋转 = 0;
  移动方向 = {};
  旋转方向 = {};
  // Unlike 开局重置, this does not consult the vehicle table.
  操作_模式 = 操作模式::经典;
  当前速度 = 0;
  脚本.reset();
}

操作模式 操作::机型操作模式() {
  if (const 机型参数类* m = 字典::机型.find(加载机型::加载机型ID)) return m->操作_模式;
  return 操作模式::经典;
}

eng::Object* 操作::目标物体() const {
  if (eng::Object* p = player.get()) return p;
  return &object();
}

void 操作::on_frame() {
  eng::Object* p = 目标物体();
  if (!p) return;
  float dt = eng::dt();
  if (!是否移动) 移动(*p, dt);
  if (!是否旋转) 旋转(*p, dt);
}

void 操作::移动(eng::Object& 物体, float dt) {
  const float f = 游戏设置::标准帧率;
  const float V = 玩家状态::移动速度;
  const float m = 移动速度倍率;
  const float y = 移动方向.y;
  const eng::Vec3 up{物体.up(), 0};
  eng::Vec3 位移{};
  switch (操作_模式) {
    case 操作模式::经典:
    case 操作模式::猎手:
    case 操作模式::飞碟:
      // Direct modes have no inertia: the vehicle stops in the frame the input ends, and 当前速度
      // stays untouched.
      位移 = 移动方向 * (V * dt * m);
      break;
    case 操作模式::战机:
    case 操作模式::战机1: {
      // The fighter flies forward on its own; the throttle adds up to two thirds (fighter)
      // or all (variant) of the full speed.
      const float 目标 = 操作_模式 == 操作模式::战机 ? V * 2.0f / 3.0f : V;
      // Pulling back brakes twice as fast as letting go, and the throttle never drives the speed
      // below zero.
      if (y > 0) 当前速度 = eng::lerp(当前速度, 目标, f * dt * 0.1f);
      else if (y < 0) 当前速度 = eng::lerp(当前速度, 0.0f, f * dt * 0.2f);
      else 当前速度 = eng::lerp(当前速度, 0.0f, f * dt * 0.1f);
      // With V = 6 the fighter cruises at 2 and its throttle adds up to 4, reaching 6; the variant
      // has no cruise share and coasts to a stop.
      const float v = 操作_模式 == 操作模式::战机 ? V / 3.0f + 当前速度 : 当前速度;
      位移 = up * (v * dt * m);
      break;
    }
    case 操作模式::坦克:
      if (y > 0) 当前速度 = eng::lerp(当前速度, V, 0.02f * dt * f);
      else if (y < 0) {
        // Reverse, down to −V.
        if (当前速度 > -V) 当前速度 = std::max(-V, 当前速度 - 0.04f * dt * f);
      } else 当前速度 = eng::lerp(当前速度, 0.0f, 0.02f * dt * f);
      位移 = up * (当前速度 * dt * m);
      break;
    case 操作模式::虫王:
      当前速度 = V;
      位移 = up * (V * dt * m);
      break;
  }
  eng::Vec3 pos = 物体.position() + 位移;
  // Keeps the vehicle on the z = 0 plane whatever the input or its old position held.
  pos.z = 0;
  物体.set_position(pos);
}

void 操作::旋转(eng::Object& 物体, float dt) {
  const float f = 游戏设置::标准帧率;
  const bool 触摸 = 游戏设置::平台 == 发布平台::安卓;
  // Without input there is no direction to face, so modes that turn toward their movement keep
  // their last heading.
  const bool 移动中 = 移动方向.xy().sq_length() > 1e-12f;
  auto 朝向移动方向 = [&](float k) {
    if (移动中) 瞄准(物体, eng::angle_of_up(移动方向.xy()), dt * k * f);
  };
  // On platforms other than PC and Android only these two modes turn; the rest keep their heading.
  if (游戏设置::平台 != 发布平台::PC && !触摸) {
    if (操作_模式 == 操作模式::经典 || 操作_模式 == 操作模式::猎手) 瞄准(物体, 旋转方向.z, dt * 0.1f * f);
    return;
  }
  switch (操作_模式) {
    case 操作模式::经典:
    case 操作模式::猎手:
    case 操作模式::战机:
      瞄准(物体, 旋转方向.z, dt * 0.1f * f);
      break;
    case 操作模式::战机1:
      // On touch the vehicle turns toward the aim; otherwise sideways input steers it, full right
      // lowering the angle by 180 degrees per second.
      if (触摸) 瞄准(物体, 旋转方向.z, dt * 0.1f * f);
      else 物体.set_angle(物体.angle() - 180.0f * 移动方向.x * dt);
      break;
    case 操作模式::坦克:
      if (触摸) 瞄准(物体, 旋转方向.z, dt * 0.03f * f);
      else 物体.set_angle(物体.angle() - 120.0f * 移动方向.x * dt);
      break;
    case 操作模式::虫王:
      if (触摸) 朝向移动方向(0.03f);
      else 瞄准(物体, 旋转方向.z, dt * 0.1f * f);
      break;
    case 操作模式::飞碟:
      朝向移动方向(0.1f);
      break;
  }
}
