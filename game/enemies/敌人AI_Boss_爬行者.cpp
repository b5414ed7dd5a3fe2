/*
 * Closes in on the target, then hands control to one attack routine and stands until that routine
 * ends. The flag 是否移动 carries the hand-over: on_frame clears it, and the routines set it again on
 * each way out, even with an empty emitter group. A new exit that left it false would keep the
 * boss standing.
 */
#include "game/enemies/敌人AI_Boss_爬行者.h"

#include "engine/core/engine.h"
#include "game/core/物体相关处理.h"
#include "game/enemies/敌人AI_Boss_工具.h"

void 敌人AI_Boss_爬行者::on_first_run() {
  初始化();
  发射器组1 = boss工具::子物体(发射器组1_父物体);
  发射器组2 = boss工具::子物体(发射器组2_父物体);
  发射器组3 = boss工具::子物体(发射器组3_父物体);
  发射器组4 = boss工具::子物体(发射器组4_父物体);
  发射器组5 = boss工具::子物体(发射器组5_父物体);
}

int 敌人AI_Boss_爬行者::选择攻击(int r) {
  if (r <= 20) return 1;
  if (r <= 40) return 2;
  if (r <= 60) return 3;
  return 4;
}

void 敌人AI_Boss_爬行者::on_frame() {
  if (!是否移动) return;
  eng::Object* t = 当前目标();
  if (!t) return;
  eng::Object& 自身 = object();
  物体相关处理::移动_插值(自身, t->position(), 移动插值);
  物体相关处理::转向目标_插值(自身, t->position(), 0.5f);
  if (eng::distance(自身.position2(), t->position2()) < 最小距离) {
    // Cleared before the attack starts, because 开始攻击 sets it true again for a number without a
    // pattern.
    是否移动 = false;
    开始攻击(选择攻击(eng::rng().range(0, 100)));
  }
}

void 敌人AI_Boss_爬行者::开始攻击(int 编号) {
  switch (编号) {
    case 1: start(攻击方式1()); break;
    case 2: start(攻击方式2()); break;
    case 3: start(攻击方式3()); break;
    case 4: start(攻击方式4()); break;
    case 5: start(攻击方式5()); break;
    default: 是否移动 = true; break;
  }
}

eng::Routine 敌人AI_Boss_爬行者::攻击方式1() {
  if (发射器组1.empty()) {
    是否移动 = true;
    co_return;
  }
  co_await eng::wait(0.5);
  eng::Ref<eng::Object> 发射器 = 发射器组1.front();
  if (eng::Object* o = 发射器.get()) o->set_local_angle(0);
  // One turn in 2 s, a shot every 0.05 s of it.
  constexpr float k步 = 0.03f, k时长 = 2, k射击 = 0.05f;
  // Starting one step ahead puts the first shot in the first step: 0.03 + 0.03 = 0.06 passes 0.05
  // and leaves 0.01 toward the next.
  float 计时 = k步;
  for (float 已过 = 0; 已过 < k时长; 已过 += k步) {
    // Looked up again after each wait; if the emitter is gone the spin ends, but the rest below
    // still runs.
    eng::Object* o = 发射器.get();
    if (!o) break;
    o->set_local_angle(o->local_angle() + 360 / (k时长 / k步));
    计时 += k步;
    if (计时 >= k射击) {
      计时 -= k射击;
      boss工具::攻击(发射器);
    }
    co_await eng::wait(k步);
  }
  co_await eng::wait(2.0);
  是否移动 = true;
}

eng::Routine 敌人AI_Boss_爬行者::攻击方式2() {
  if (发射器组2.empty()) {
    是否移动 = true;
    co_return;
  }
  co_await eng::wait(0.5);
  if (eng::Object* t = 当前目标()) 物体相关处理::立刻转向(object(), t->position());
  boss工具::全部攻击(发射器组2);
  co_await eng::wait(5.0);
  是否移动 = true;
}

eng::Routine 敌人AI_Boss_爬行者::攻击方式3() {
  if (发射器组3.empty()) {
    是否移动 = true;
    co_return;
  }
  co_await eng::wait(3.0);
  boss工具::全部攻击(发射器组3);
  co_await eng::wait(3.0);
  是否移动 = true;
}

eng::Routine 敌人AI_Boss_爬行者::攻击方式4() {
  if (发射器组4.empty()) {
    是否移动 = true;
    co_return;
  }
  // The loop stays open across the waits, so 发射器组4 must not change while this pattern runs.
  for (const eng::Ref<eng::Object>& 发射器 : 发射器组4) {
    boss工具::攻击(发射器);
    co_await eng::wait(0.2);
  }
  co_await eng::wait(3.0);
  是否移动 = true;
}

eng::Routine 敌人AI_Boss_爬行者::攻击方式5() {
  if (发射器组5.empty()) {
    是否移动 = true;
    co_return;
  }
  boss工具::全部攻击(发射器组5);
  co_await eng::wait(5.0);
  是否移动 = true;
}
