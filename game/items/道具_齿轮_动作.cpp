/*
 * Moves one gear each frame, either easing it to its resting place or flying it at its target.
 * 道具_齿轮 supplies the player, ring, target and resting offset; the turn and flight speeds live here
 * and start afresh with each 设置目标.
 */
#include "game/items/道具_齿轮_动作.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "game/core/物体相关处理.h"
#include "game/player/玩家状态.h"

void 道具_齿轮_动作::on_create() {
  if (eng::Object* s = object().find_child("显示")) 显示样式 = s->ref();
  if (!player.get())
    if (eng::Object* p = 玩家状态::玩家物体()) player = p->ref();
}

eng::Vec3 道具_齿轮_动作::静止点() const {
  if (const eng::Object* 环 = 齿轮组.get()) return eng::Vec3{环->transform_point(默认位置.xy()), 0};
  const eng::Object* p = player.get();
  return (p ? p->position() : eng::Vec3{}) + 默认位置;
}

void 道具_齿轮_动作::设置目标(eng::Ref<eng::Object> 目标) {
  目标物体 = std::move(目标);
  移动速度 = 初始速度;
  旋转速度 = 旋转初速度;
}

void 道具_齿轮_动作::on_frame() {
  eng::Object& self = object();
  const float dt = eng::dt();
  eng::Object* t = 目标物体.get();
  // A target queued for destruction counts as none, so the gear heads home in the same frame.
  if (t && t->destroyed_pending()) t = nullptr;
  if (!t) {
    self.set_position(eng::lerp(self.position(), 静止点(), eng::clamp01(2 * dt)));
    if (eng::Object* p = player.get()) 物体相关处理::立刻转向(self, p->position());
    return;
  }
  const float 差 = std::fabs(eng::delta_angle(self.angle(), 物体相关处理::计算两物角度(self, t->position()).z));
  // At 90 degrees per second and a 0.02 s frame the limit is 1.8 degrees: a larger gap speeds up
  // the turn, a smaller one is closed at once and the turn speed reset.
  if (差 > 旋转速度 * dt) {
    旋转速度 = std::min(旋转最大速度, 旋转速度 + 旋转加速度 * dt);
    物体相关处理::转向目标_角度(self, t->position(), 旋转速度);
  } else {
    旋转速度 = 旋转初速度;
    物体相关处理::立刻转向(self, t->position());
  }
  // From 6 to 10 at 0.5 per second takes 8 seconds.
  移动速度 = std::min(最大速度, 移动速度 + 加速度 * dt);
  self.translate(eng::Vec3{self.up() * (移动速度 * dt), 0});
}
