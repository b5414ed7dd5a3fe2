/*
 * Flies and fires a drone through three loops that share 目标, 战斗距离 and 正在攻击. 初始化_阵营 arms the
 * patterns and starts 寻敌, which picks the target, and 攻击循环, which fires while the last known
 * target distance is within range. on_frame moves the drone and drops the target when the player
 * is too far away; while player is null it does nothing.
 */
#include "game/allies/死神无人机.h"

#include <memory>

#include "engine/core/engine.h"
#include "game/allies/无人机移动.h"
#include "game/core/物体相关处理.h"
#include "game/player/玩家状态.h"

死神无人机::死神无人机(const 死神无人机& o)
    : eng::Comp<死神无人机, 炮台基础>(o),
      移动速度(o.移动速度),
      独立作战距离(o.独立作战距离),
      寻敌距离(o.寻敌距离),
      攻击半径(o.攻击半径),
      攻击间隔(o.攻击间隔),
      连射炮台1(o.连射炮台1),
      连射炮台2(o.连射炮台2),
      导弹(o.导弹) {}

float 死神无人机::当前攻击速度() const {
  const 敌人属性* a = 属性.get();
  return a ? a->攻击速度 : 攻击速度;
}

void 死神无人机::初始化_阵营(::阵营 c) {
  player = 玩家状态::Player;
  阵营 = c;
  敌人属性* a = object().get<敌人属性>();
  属性 = a ? eng::Ref<敌人属性>(a) : eng::Ref<敌人属性>();
  // Each gun fires from its own object in the drone's camp, with its own damage.
  for (攻击方式_连射* p : {连射炮台1.get(), 连射炮台2.get(), 导弹.get()}) {
    if (!p) continue;
    p->阵营 = c;
    eng::Object* 发射 = p->发射器 ? p->发射器.get() : &p->object();
    p->设置子弹伤害(std::make_shared<伤害参数类>(p->伤害, p->类型, 发射->ref(), 玩家状态::Player,
                                                 eng::Ref<eng::Object>(), c));
  }
  // A repeated call must not leave two searches and two attack loops running.
  stop_all_routines();
  start(寻敌());
  start(攻击循环());
}

eng::Routine 死神无人机::寻敌() {
  for (;;) {
    if (阵营 == ::阵营::敌人) {
      // on_frame clears the target once the player is beyond 独立作战距离, so this camp sets it again
      // every 0.1 s.
      目标 = player;
      co_await eng::wait(0.1);
      continue;
    }
    if (eng::Object* p = player.get())
      if (eng::Object* o = 无人机移动::寻找敌人(object(), 寻敌距离, *p, 独立作战距离)) 目标 = o->ref();
    co_await eng::wait(1.0);
  }
}

eng::Routine 死神无人机::攻击循环() {
  for (;;) {
    // 战斗距离 starts at the largest float, so nothing fires before there has been a target.
    if (eng::Object* t = 目标.get()) 战斗距离 = eng::distance(object().position2(), t->position2());
    const float 速度 = 当前攻击速度();
    if (战斗距离 < 攻击半径 && 无人机移动::可以攻击(速度)) {
      正在攻击 = true;
      if (攻击方式_连射* p = 导弹.get()) p->攻击();
      if (攻击方式_连射* p = 连射炮台1.get()) p->攻击();
      // Only this gun's salvo holds the loop; the reference is tested again each frame because the
      // gun may go away during the wait.
      if (攻击方式_连射* p = 连射炮台2.get()) {
        p->攻击();
        while (连射炮台2 && 连射炮台2->攻击中()) co_await eng::next_frame();
      }
      正在攻击 = false;
      co_await eng::wait(无人机移动::攻击等待(攻击间隔, 速度));
    } else if (战斗距离 < 攻击半径) {
      // No attack at this speed: the plain interval, not a division by it.
      co_await eng::wait(无人机移动::攻击等待(攻击间隔, 速度));
    } else {
      co_await eng::wait(0.5);
    }
  }
}

void 死神无人机::on_frame() {
  eng::Object* p = player.get();
  if (!p) return;
  eng::Object& self = object();
  距离 = eng::distance(self.position2(), p->position2());
  const float 系数 = 移动速度 * eng::dt() * 0.1f;
  // At speed 3 and a 0.02 s frame, 系数 is 0.006 of the remaining way and 环绕角 is 0.6 degrees, or
  // 0.21 while firing.
  const float 环绕角 = 移动速度 * eng::dt() * 10;
  if (!目标) {
    物体相关处理::立刻转向(self, p->position());
    if (距离 < 3)
      无人机移动::环绕(self, p->position2(), 环绕角);
    else
      无人机移动::靠近(self, p->position2(), 系数);
  } else if (距离 > 独立作战距离) {
    // The reference read below is then null, so the drone does not move on this frame.
    目标 = eng::Ref<eng::Object>();
  }
  if (eng::Object* t = 目标.get()) {
    战斗距离 = eng::distance(self.position2(), t->position2());
    物体相关处理::立刻转向(self, t->position());
    if (战斗距离 < 攻击半径)
      无人机移动::环绕(self, t->position2(), 正在攻击 ? 环绕角 * 0.35f : 环绕角);
    else
      无人机移动::靠近(self, t->position2(), 系数);
  }
}
