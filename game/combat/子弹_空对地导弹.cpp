/*
 * Plays the missile as a coroutine that spawns each stage from its template and moves the flying
 * and falling ones itself. The search fills 目标 alongside it, and the routine reads that reference
 * after the climb and again after a short wait, so the landing point follows a moving target until
 * the mark is placed.
 */
#include "game/combat/子弹_空对地导弹.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/combat/子弹飞行_追踪.h"
#include "game/core/工具.h"
#include "game/core/消息.h"
#include "game/core/物品缓存.h"

void 子弹_空对地导弹::on_first_run() {
  object().set_parent(nullptr);
  if (!目标) {
    搜索();
    // Retries each second while 目标 is empty. This is set up only when the launcher gave no target,
    // so a given one that is lost is not replaced.
    every(1, 1, [this] {
      if (!目标) 搜索();
    });
  }
  start(流程());
}

void 子弹_空对地导弹::搜索() { 目标 = 子弹飞行_追踪::寻找目标(object().position(), 寻敌半径, 寻敌Tag); }

eng::Object* 子弹_空对地导弹::生成(const eng::Ref<eng::Object>& 模板, eng::Vec3 位置, float 角度) {
  const eng::Object* t = 模板.get();
  if (!t) return nullptr;
  return 物品缓存::取_普通缓存组(t, 位置, {0, 0, 角度}, &object());
}

eng::Routine 子弹_空对地导弹::流程() {
  // Ascent.
  生成(前段, object().position(), object().angle());
  飞行段_ = 生成(飞行段, object().position(), object().angle());
  float 速度 = 0, 高度 = 0;
  // From rest at 20 per second squared, climbing 20 takes about 1.4 s, which is also the time the
  // search has to succeed.
  while (高度 < 高度上限) {
    const float dt = eng::dt();
    速度 += dt * 上升加速度;
    高度 += dt * 速度;
    if (eng::Object* f = 飞行段_.get()) f->translate({0, dt * 速度, 0});
    co_await eng::wait(dt);
  }
  if (eng::Object* f = 飞行段_.get()) f->set_active(false);

  eng::Object* t = 目标.get();
  if (!t) {
    eng::log_info("导弹无目标");
    eng::destroy(&object(), 0.1);
    co_return;
  }
  // The last place the target was seen: the missile lands there if the target goes meanwhile.
  eng::Vec3 目标位置 = t->position();
  co_await eng::wait(下落时间 * eng::rng().range(0.0f, 0.2f));

  if (eng::Object* t2 = 目标.get()) 目标位置 = t2->position();
  const eng::Vec3 方向 = 工具::随机方向();
  落点_ = 目标位置 + 方向 * eng::rng().range(0.0f, 落点随机半径);
  落点_.z = 目标位置.z;
  if ((瞄准_ = 生成(瞄准, 落点_, 0))) 瞄准_->set_active(true);
  // With 下落时间 3 the first wait lasts 0 to 0.6 s and this one 2.7 to 3.3 s, the time the mark warns
  // before the fall.
  co_await eng::wait(下落时间 * eng::rng().range(0.9f, 1.1f));

  // The fall, from 高度上限 above the landing point, nose down.
  下落段_ = 生成(下落段, 落点_ + eng::Vec3{0, 高度上限, 0}, 180);
  float 剩余 = 高度上限;
  while (剩余 > 0) {
    const float dt = eng::dt();
    剩余 -= dt * 下落速度;
    if (eng::Object* f = 下落段_.get()) f->translate({0, -dt * 下落速度, 0});
    co_await eng::wait(dt);
  }
  if (eng::Object* f = 下落段_.get()) f->set_active(false);
  if (eng::Object* a = 瞄准_.get()) a->set_active(false);

  if ((后段_ = 生成(后段, 落点_, object().angle()))) {
    后段_->set_active(true);
    if (伤害参数) eng::send(后段_.get(), 消息::设置子弹伤害, 伤害参数);
  }
  co_await eng::wait(爆炸持续);
  eng::destroy(&object(), 0.1);
}
