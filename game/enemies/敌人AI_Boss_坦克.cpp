/*
 * Drives or attacks depending on 移动状态. Within range on_frame starts one attack routine, which
 * clears 移动状态 and its own ready flag, gives driving back when the attack ends and sets the flag
 * again after the reload. One weapon can therefore attack while the other reloads.
 */
#include "game/enemies/敌人AI_Boss_坦克.h"

#include "engine/core/engine.h"
#include "game/core/物体相关处理.h"
#include "game/core/游戏设置.h"
#include "game/enemies/敌人AI_Boss_工具.h"

void 敌人AI_Boss_坦克::on_first_run() {
  if (!anim) anim = object().get<eng::Animator>();
  初始化();
}

void 敌人AI_Boss_坦克::设置动画(const char* 名, bool 值) {
  if (eng::Animator* a = anim.get()) a->set_bool(名, 值);
}

void 敌人AI_Boss_坦克::on_frame() {
  eng::Object* t = 当前目标();
  if (!t) return;
  eng::Object& 自身 = object();
  if (eng::distance(自身.position2(), t->position2()) >= 攻击范围) {
    // A running attack holds the tank in place even when the target leaves the range.
    if (!移动状态) return;
    const float dt = eng::dt();
    当前转向速度 = eng::lerp(当前转向速度, 150.0f, eng::clamp01(dt * 0.1f * 游戏设置::标准帧率));
    物体相关处理::转向目标_角度(自身, t->position(), 当前转向速度);
    // The speed blend is per frame, as the tank always drove.
    当前移速 = eng::lerp(当前移速, 3.0f, eng::clamp01(移速() * 0.1f));
    自身.translate(eng::Vec3{自身.up() * (当前移速 * dt), 0});
    return;
  }
  if (!移动状态) return;
  if (火炮攻击) start(攻击方式_火炮());
  else if (导弹攻击) start(攻击方式_导弹());
  // Reached also when neither weapon is ready: the tank waits in range and later picks up speed
  // from zero.
  当前转向速度 = 0;
  当前移速 = 0;
}

eng::Routine 敌人AI_Boss_坦克::攻击方式_火炮() {
  移动状态 = false;
  火炮攻击 = false;
  eng::Object& 自身 = object();
  for (;;) {
    // Fetched anew each frame, since the target may vanish during the swing.
    eng::Object* t = 当前目标();
    if (!t) {
      // Nothing to shoot at: ready again, and the check repeats next frame.
      移动状态 = true;
      // No shot was fired, so the cannon needs no reload.
      火炮攻击 = true;
      co_return;
    }
    if (物体相关处理::转向目标_角度(自身, t->position(), 200)) break;
    co_await eng::next_frame();
  }
  设置动画("攻击_火炮", true);
  boss工具::攻击(火炮发射器);
  co_await eng::wait(1.0);
  设置动画("攻击_火炮", false);
  移动状态 = true;
  co_await eng::wait(火炮攻击冷却);
  火炮攻击 = true;
}

eng::Routine 敌人AI_Boss_坦克::攻击方式_导弹() {
  移动状态 = false;
  导弹攻击 = false;
  设置动画("攻击_导弹", true);
  co_await eng::wait(1.0);
  boss工具::攻击(导弹发射器);
  co_await eng::wait(3.0);
  设置动画("攻击_导弹", false);
  移动状态 = true;
  // With the default reload, the next missile attack starts at the earliest 1 + 3 + 3 = 7 s after
  // this one began.
  co_await eng::wait(导弹攻击冷却);
  导弹攻击 = true;
}

void 敌人AI_Boss_坦克::攻击方式_机枪() { boss工具::全部攻击(机枪发射器); }
