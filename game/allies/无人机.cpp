/*
 * 初始化_阵营 builds the burst pattern and starts the routine that aims and fires, while on_frame
 * handles movement. The two share 目标: the routine fills it, and on_frame empties it beyond the
 * leash. Until that set-up has run, player is empty and the drone stays idle.
 */
#include "game/allies/无人机.h"

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/allies/无人机移动.h"
#include "game/core/物体相关处理.h"
#include "game/player/玩家状态.h"

无人机::无人机(const 无人机& o)
    : eng::Comp<无人机, 炮台基础>(o),
      移动速度(o.移动速度),
      独立作战距离(o.独立作战距离),
      寻敌距离(o.寻敌距离),
      攻击半径(o.攻击半径),
      是否自动寻敌(o.是否自动寻敌),
      攻击间隔(o.攻击间隔),
      弹幕数(o.弹幕数),
      射击间隔(o.射击间隔) {}

float 无人机::当前攻击速度() const {
  const 敌人属性* a = 属性.get();
  return a ? a->攻击速度 : 1;
}

void 无人机::初始化_阵营(::阵营 c) {
  player = 玩家状态::Player;
  阵营 = c;
  敌人属性* a = object().get<敌人属性>();
  属性 = a ? eng::Ref<敌人属性>(a) : eng::Ref<敌人属性>();
  const float 速度 = a ? a->攻击速度 : 攻击速度;
  攻击 = std::make_shared<攻击方式_连射>(子弹, 射击间隔, 弹幕数, 攻击间隔, 启用, 速度, 获取伤害参数类());
  攻击->宿主 = eng::Ref<eng::Component>(this);
  // A repeated set-up replaces the routine rather than running two.
  stop_all_routines();
  start(寻敌攻击());
  if (eng::Volume* v = object().get<eng::Volume>()) {
    v->set_enabled(false);
    // The callback holds a handle because the volume may be gone when it runs.
    after(0.2, [r = eng::Ref<eng::Volume>(v)] {
      if (eng::Volume* vol = r.get()) vol->set_enabled(true);
    });
  }
}

eng::Routine 无人机::寻敌攻击() {
  for (;;) {
    if (阵营 == ::阵营::敌人) {
      // Taken again every 0.1 s because on_frame clears it whenever the player is beyond 独立作战距离.
      目标 = player;
      co_await eng::wait(0.1);
      continue;
    }
    eng::Object* p = player.get();
    if (p) {
      // A search without a result keeps the earlier target.
      if (eng::Object* o = 无人机移动::寻找敌人(object(), 寻敌距离, *p, 独立作战距离)) 目标 = o->ref();
    }
    const float 速度 = 当前攻击速度();
    if (eng::Object* t = 目标.get()) {
      物体相关处理::立刻转向(object(), t->position());
      if (启用 && 无人机移动::可以攻击(速度) && 攻击) {
        // The routine stays here until the salvo ends, so the wait below counts from its end and
        // the drone does not re-aim between shots.
        攻击->攻击();
        while (攻击 && 攻击->攻击中()) co_await eng::next_frame();
      }
    } else if (p) {
      物体相关处理::立刻转向(object(), p->position());
    }
    co_await eng::wait(无人机移动::攻击等待(攻击间隔, 速度));
  }
}

void 无人机::on_frame() {
  eng::Object* p = player.get();
  if (!p) return;
  eng::Object& self = object();
  距离 = eng::distance(self.position2(), p->position2());
  bool 太近 = false;
  if (距离 < 无人机移动::k贴近距离) {
    无人机移动::后退(self, p->position2());
    太近 = true;
  }
  // With the default speed 3 this is 0.3 per second, or 0.005 for a 60 fps frame.
  const float 系数 = 移动速度 * eng::dt() * 0.1f;
  // Reads 目标 before the leash check below, so a drone that drops its target starts back toward the
  // player one frame later.
  if (!太近 && !目标) 无人机移动::靠近(self, p->position2(), 系数);
  if (距离 > 独立作战距离) 目标 = eng::Ref<eng::Object>();
  if (eng::Object* t = 目标.get()) {
    战斗距离 = eng::distance(self.position2(), t->position2());
    if (战斗距离 > 攻击半径) 无人机移动::靠近(self, t->position2(), 系数);
  }
}
