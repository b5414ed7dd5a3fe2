/*
 * A search once a second picks the target, and the frame step only flies, so a chase runs on the
 * last pick until the next search or until the target object is gone. The two halves meet in 目标物体
 * and the current speeds, which 设置目标 rewrites together. Without a target, the distance to the
 * player decides between easing in and circling.
 */
#include "game/allies/冰蛋无人机.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "game/allies/无人机移动.h"
#include "game/core/物体相关处理.h"
#include "game/player/玩家状态.h"

冰蛋无人机::冰蛋无人机(const 冰蛋无人机& o)
    : eng::Comp<冰蛋无人机>(o),
      初始速度(o.初始速度),
      最大速度(o.最大速度),
      加速度(o.加速度),
      旋转初速度(o.旋转初速度),
      旋转最大速度(o.旋转最大速度),
      旋转加速度(o.旋转加速度),
      与玩家保持距离(o.与玩家保持距离),
      寻敌距离(o.寻敌距离),
      独立作战距离(o.独立作战距离),
      默认位置(o.默认位置),
      旋转速度(o.旋转速度),
      移动速度(o.移动速度) {}

void 冰蛋无人机::on_first_run() {
  player = 玩家状态::Player;
  if (eng::Object* s = object().find_child("显示")) 显示样式 = s->ref();
  // Scales the template's value in place: 6 ends between 5.4 and 6.6.
  与玩家保持距离 *= eng::rng().range(0.9f, 1.1f);
  every(0, 1, [this] { 寻敌(); });
}

void 冰蛋无人机::设置目标(eng::Ref<eng::Object> target) {
  目标物体 = std::move(target);
  移动速度 = 初始速度;
  旋转速度 = 旋转初速度;
}

void 冰蛋无人机::寻敌() {
  eng::Object* p = player.get();
  if (!p) return;
  eng::Object& self = object();
  if (eng::distance(self.position2(), p->position2()) > 独立作战距离) 设置目标(eng::Ref<eng::Object>());
  // Finding nothing keeps the old target. Finding the same enemy again restarts the speeds, so
  // with the defaults 移动速度 climbs from 0 to about 0.5 between searches.
  if (eng::Object* o = 无人机移动::寻找敌人(self, 寻敌距离, *p, 独立作战距离)) 设置目标(o->ref());
}

void 冰蛋无人机::on_frame() {
  eng::Object& self = object();
  if (eng::Object* t = 目标物体.get()) {
    无人机移动::追踪转向(self, t->position(), 旋转速度, 旋转初速度, 旋转最大速度, 旋转加速度);
    移动速度 = std::min(最大速度, 移动速度 + 加速度 * eng::dt());
    物体相关处理::移动_平移(self, eng::Vec3{self.up(), 0}, 移动速度);
    return;
  }
  eng::Object* p = player.get();
  if (!p) return;
  if (eng::distance(self.position2(), p->position2()) > 与玩家保持距离) {
    无人机移动::靠近(self, p->position2(), eng::dt());
    物体相关处理::立刻转向(self, p->position());
  } else {
    物体相关处理::移动_平移(self, eng::Vec3{self.up(), 0}, 最大速度 * 0.5f);
    无人机移动::环绕(self, p->position2(), eng::dt() * 100);
  }
}
