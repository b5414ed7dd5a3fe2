/*
 * Moves the vehicle by easing a sprint speed every frame, while 切换 alone changes the sprint state,
 * its effect and the turn lock together. Enabling resets everything through it before the button
 * is set up.
 */
#include "game/combat/机型_战机.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/player/技能按钮.h"
#include "game/player/操作.h"
#include "game/player/玩家状态.h"

void 机型_战机::on_enable() {
  切换(false);
  当前冲刺速度 = 0;
  if (首次领取())
    技能脚本->设置技能初始化_持续模式模式(&object(), 技能图片, 冷却时间, 能量消耗, 持续消耗);
}

void 机型_战机::on_disable() { 自行停止(); }

void 机型_战机::切换(bool 开) {
  if (开) 当前冲刺速度 = 最高冲刺速度 * 0.2f;
  冲刺中 = 开;
  if (eng::Object* fx = 技能特效.get()) fx->set_active(开);
  // Compared with 已锁定_, so repeated calls in the same state count the lock once.
  const bool 要锁 = 开 && 锁定旋转;
  if (要锁 && !已锁定_) 操作::是否旋转 += 1;
  // The run reset may have zeroed the count already; never take back more than was given.
  if (!要锁 && 已锁定_) 操作::是否旋转 = std::max(0, 操作::是否旋转 - 1);
  已锁定_ = 要锁;
}

void 机型_战机::使用技能() { 切换(!冲刺中); }

void 机型_战机::自行停止() {
  if (!冲刺中) return;
  切换(false);
  if (技能按钮* b = 技能脚本.get()) b->技能自行关闭();
}

void 机型_战机::on_frame() {
  if (冲刺中 && 玩家状态::生命 <= 0) 自行停止();
  const float dt = eng::dt();
  // At 60 frames a second this is 0.1, taking 2 to 2.8 when aiming for 10; the cap prevents
  // overshoot on long frames.
  const float k = std::min(1.0f, dt * 0.1f * 60);
  const float 目标 = 冲刺中 ? 最高冲刺速度 : 0.0f;
  当前冲刺速度 += (目标 - 当前冲刺速度) * k;
  if (!冲刺中 && 当前冲刺速度 <= 0.1f) 当前冲刺速度 = 0;
  if (当前冲刺速度 > 0) {
    eng::Object& v = 车体();
    const eng::Vec2 up = v.up();
    const float d = (当前冲刺速度 + 玩家状态::移动速度) * dt;
    v.set_position(v.position() + eng::Vec3{up.x * d, up.y * d, 0});
  }
}
