/*
 * Splits the boss between on_frame, which moves ship and ring, and routines begun in on_first_run
 * that renew the ring, switch what it follows and fire the salvo. They meet in shared fields: 防护圈
 * and 防护圈跟随目标 tell on_frame which ring to move and where, and 技能_旋转射击中 halts the circling. Hits
 * and follow switches both refresh the ring through 防护圈反应.
 */
#include "game/enemies/敌人AI_Boss_死神飞船.h"

#include <cmath>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "game/core/物体相关处理.h"
#include "game/core/游戏设置.h"
#include "game/enemies/敌人AI_Boss_工具.h"
#include "game/enemies/敌人属性.h"

bool 敌人AI_Boss_死神飞船::防护圈缩小(int 生命, int 最大生命_) {
  // Exactly half does not count: 50 of 100 keeps the ring large, 49 shrinks it.
  return static_cast<float>(生命) < 0.5f * static_cast<float>(最大生命_);
}

float 敌人AI_Boss_死神飞船::受伤倍率(int 生命, int 最大生命_) {
  if (最大生命_ <= 0) return 1;
  // At 25 of 100 health: 2 − 0.25 = 1.75.
  return 2 - static_cast<float>(生命) / static_cast<float>(最大生命_);
}

int 敌人AI_Boss_死神飞船::当前生命() const {
  const 敌人属性* a = 属性.get();
  // Without attributes the ship counts as unhurt.
  return a ? a->生命 : 最大生命;
}

void 敌人AI_Boss_死神飞船::on_first_run() {
  防护圈旋转速度 = 防护圈基础旋转速度;
  player = 玩家();
  初始化();
  // Recorded before the routines start, because 防护圈变化 compares health with 最大生命 on its first pass.
  if (const 敌人属性* a = 属性.get()) {
    基础移速 = a->移速;
    最大生命 = a->生命;
  }
  防护圈跟随目标 = object().ref();
  every(0, 防护圈重启时间 > 0 ? 防护圈重启时间 : 100, [this] { start(重启防护圈()); });
  start(防护圈变化());
  start(技能_旋转射击());
  after(10, [this] {
    if (eng::Object* o = 小飞机发射器.get()) o->set_active(true);
  });
}

void 敌人AI_Boss_死神飞船::on_frame() {
  eng::Object& 自身 = object();
  const float dt = eng::dt();
  if (!技能_旋转射击中) {
    eng::Object* p = player.get();
    if (!p || p->destroyed_pending()) p = 玩家();
    boss工具::保持距离(自身, 当前目标(), p, 保持距离_距离);
    自身.translate(eng::Vec3{自身.right() * (移速() * dt), 0});  // circling
  }
  // Up to twice as fast when nearly dead.
  if (敌人属性* a = 属性.get()) a->移速 = 基础移速 * 受伤倍率(a->生命, 最大生命);
  // The ring closes a fraction of the gap each frame, so it glides to a new follow target instead
  // of jumping.
  if (eng::Object* 圈 = 防护圈.get()) {
    if (eng::Object* 跟 = 防护圈跟随目标.get(); 跟 && !跟->destroyed_pending())
      圈->set_position(eng::lerp(圈->position(), 跟->position(), eng::clamp01(dt * 0.02f * 游戏设置::标准帧率)));
    圈->set_angle(std::fmod(圈->angle() + 防护圈旋转速度 * dt, 360.0f));
  }
}

void 敌人AI_Boss_死神飞船::防护圈反应() {
  eng::Object* 圈 = 防护圈.get();
  if (!圈) return;
  const int 生命 = 当前生命();
  if (eng::Animator* a = 圈->get<eng::Animator>()) a->set_trigger(防护圈缩小(生命, 最大生命) ? "缩小" : "放大");
  防护圈旋转速度 = 防护圈基础旋转速度 * 受伤倍率(生命, 最大生命);
}

void 敌人AI_Boss_死神飞船::生命变化(std::shared_ptr<伤害参数类>) { 防护圈反应(); }

eng::Routine 敌人AI_Boss_死神飞船::重启防护圈() {
  eng::Object& 自身 = object();
  if (eng::Object* 旧 = 防护圈.get()) {
    if (eng::Animator* a = 旧->get<eng::Animator>()) a->set_trigger("结束 ");
    co_await eng::wait(0.3);
    // Looked up again after the wait: the old ring is destroyed only if the handle still refers to
    // it.
    if (eng::Object* o = 防护圈.get(); o == 旧) eng::destroy(旧);
  }
  eng::Object* 模板 = 防护圈参照.get();
  if (!模板) co_return;
  eng::Object* 圈 = eng::instantiate(*模板, 自身.position(), 0, &自身);
  if (!圈) co_return;
  圈->set_local_scale(模板->local_scale());
  圈->set_active(true);
  防护圈 = 圈->ref();
  // A renewal brings the ring home even if it was round the player, so the next switch sends it
  // out again.
  防护圈跟随目标 = 自身.ref();
}

eng::Routine 敌人AI_Boss_死神飞船::防护圈变化() {
  eng::Object& 自身 = object();
  for (;;) {
    eng::Object* p = player.get();
    if (!p || p->destroyed_pending()) p = 玩家();
    const bool 跟着自己 = 防护圈跟随目标.get() == &自身;
    // Toggles between ship and player; with no player the ring stays with the ship.
    防护圈跟随目标 = 跟着自己 && p ? p->ref() : 自身.ref();
    防护圈反应();
    co_await eng::wait(eng::rng().range(33, 50));
  }
}

eng::Routine 敌人AI_Boss_死神飞船::技能_旋转射击() {
  for (;;) {
    co_await eng::wait(60 * eng::rng().range(0.5f, 1.0f));
    技能_旋转射击中 = true;
    // The length depends on the slots: with four, a round takes 4 × 0.5 + 1 = 3 s and the salvo 18
    // s.
    for (int 轮 = 0; 轮 < 6; ++轮) {
      for (const eng::Ref<eng::Object>& 槽 : 旋转发射槽) {
        boss工具::攻击(槽);
        co_await eng::wait(0.5);
      }
      co_await eng::wait(1.0);
    }
    技能_旋转射击中 = false;
  }
}
