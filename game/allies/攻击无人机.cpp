/*
 * Flies one gear per frame, either chasing 目标物体 with rising speed or easing toward its place
 * beside 控制器; both handles are set from outside, as the gear does no searching itself.
 */
#include "game/allies/攻击无人机.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/allies/无人机移动.h"
#include "game/core/物体相关处理.h"

攻击无人机::攻击无人机(const 攻击无人机& o)
    : eng::Comp<攻击无人机>(o),
      初始速度(o.初始速度),
      最大速度(o.最大速度),
      加速度(o.加速度),
      旋转初速度(o.旋转初速度),
      旋转最大速度(o.旋转最大速度),
      旋转加速度(o.旋转加速度),
      默认位置(o.默认位置),
      控制器(o.控制器),
      旋转速度(o.旋转速度),
      移动速度(o.移动速度) {}

void 攻击无人机::on_first_run() {
  if (eng::Object* s = object().find_child("显示")) 显示样式 = s->ref();
}

void 攻击无人机::设置目标(eng::Ref<eng::Object> target) {
  目标物体 = std::move(target);
  移动速度 = 初始速度;
  旋转速度 = 旋转初速度;
}

void 攻击无人机::on_frame() {
  eng::Object& self = object();
  if (eng::Object* t = 目标物体.get()) {
    无人机移动::追踪转向(self, t->position(), 旋转速度, 旋转初速度, 旋转最大速度, 旋转加速度);
    移动速度 = std::min(最大速度, 移动速度 + 加速度 * eng::dt());
    物体相关处理::移动_平移(self, eng::Vec3{self.up(), 0}, 移动速度);
    return;
  }
  eng::Object* c = 控制器.get();
  if (!c) return;
  // The offset is added unrotated, so the home keeps its world direction when the controller
  // turns.
  const eng::Vec3 家 = c->position() + 默认位置;
  无人机移动::靠近(self, 家.xy(), 2 * eng::dt());
  物体相关处理::立刻转向(self, c->position());
}
