/*
 * Fires salvos shot by shot from routines, so speed, launcher and template are read anew for each
 * bullet. The endless routine follows the turret's state and reports complete salvos, while the
 * single ones just fire and count as a running attack. Both jittered kinds go through 生成子弹, which
 * asks for the next offset and stores the resulting angle; the fixed-angle salvo reuses that
 * angle.
 */
#include "game/combat/攻击方式_连射.h"

#include "engine/core/engine.h"
#include "engine/core/noise.h"
#include "game/combat/攻击方式接口.h"
#include "game/core/消息.h"
#include "game/core/物品缓存.h"

攻击方式_连射::攻击方式_连射(const 攻击方式_连射& o)
    : eng::Comp<攻击方式_连射, 攻击方式>(o),
      持续(o.持续),
      子弹(o.子弹),
      类型(o.类型),
      伤害(o.伤害),
      射击间隔(o.射击间隔),
      弹幕数(o.弹幕数),
      攻击间隔(o.攻击间隔),
      阵营(o.阵营),
      振动方式(o.振动方式),
      最大角度(o.最大角度),
      攻击速度(o.攻击速度),
      发射器(o.发射器),
      // A copy never shares a slot's live record; its own first run links it again.
      芯片参数(std::make_shared<芯片强化参数>(o.芯片参数 ? *o.芯片参数 : 芯片强化参数{})),
      当前最大角(o.当前最大角),
      递增量(o.递增量),
      角度(o.角度) {}

攻击方式_连射::攻击方式_连射(eng::Ref<eng::Object> 子弹_, float 射击间隔_, int 弹幕数_, float 攻击间隔_, bool 启用,
                         float 攻击速度_, std::shared_ptr<伤害参数类> 参数, 连射振动参数 振动)
    : 持续(启用),
      子弹(子弹_),
      射击间隔(射击间隔_),
      弹幕数(弹幕数_),
      攻击间隔(攻击间隔_),
      振动方式(振动.振动方式),
      最大角度(振动.最大角度),
      攻击速度(攻击速度_) {
  伤害参数 = std::move(参数);
  if (伤害参数) {
    阵营 = 伤害参数->阵营;
    发射器 = 伤害参数->发射器;
  }
  递增量 = 弹幕数 > 0 ? 最大角度 / static_cast<float>(弹幕数) : 0;
  连接武器槽(发射器.get(), 槽, 芯片参数);
}

void 攻击方式_连射::on_first_run() {
  准备组件记录(伤害, 类型, 阵营, 发射器.get());
  // Read back once the record is ready: an empty 发射器 takes the launcher the record came with, or
  // this object when the record was built here.
  发射器 = 伤害参数->发射器;
  阵营 = 伤害参数->阵营;
  攻击速度 = 1;
  递增量 = 弹幕数 > 0 ? 最大角度 / static_cast<float>(弹幕数) : 0;
  连接武器槽(发射器.get(), 槽, 芯片参数);
  运行(连发弹幕_持续());
}

void 攻击方式_连射::设置子弹伤害(std::shared_ptr<伤害参数类> 参数) {
  攻击方式::设置子弹伤害(std::move(参数));
  if (伤害参数) 阵营 = 伤害参数->阵营;
}

eng::Routine 攻击方式_连射::连发弹幕_持续() {
  auto 自身 = 保持();
  if (槽) co_await eng::wait(1.0);
  for (;;) {
    if (槽) {
      // Turret state is fetched once per salvo, so switching the turret off holds back the next
      // salvo but does not cut the current one.
      if (const 炮台接口* 炮台 = 查找接口<炮台接口>(记录发射器())) {
        持续 = 炮台->炮台_启用();
        攻击速度 = 炮台->炮台_攻击速度();
      }
    }
    if (持续 && 速度可除(攻击速度)) {
      // Growing jitter modes start each salvo narrow again.
      当前最大角 = 0;
      // Turns false when the speed can no longer divide or the launcher is gone, and a salvo cut
      // short that way sends no event.
      bool 打完 = true;
      for (int i = 0; i < 弹幕数 && 打完; ++i) {
        // An owner may change the speed between shots.
        if (!速度可除(攻击速度)) {
          打完 = false;
          break;
        }
        co_await eng::wait(射击间隔 / 攻击速度);
        打完 = 生成子弹();
      }
      if (打完) 发送攻击事件(记录发射器(), 子弹, 槽);
    }
    co_await eng::wait(攻击间隔等待(攻击间隔, 芯片参数.get(), 攻击速度));
  }
}

eng::Routine 攻击方式_连射::连发弹幕() {
  auto 自身 = 保持();
  // Lives as long as the routine, so 攻击中() covers the waits between shots too.
  单次守卫 守卫(*this);
  当前最大角 = 0;
  for (int i = 0; i < 弹幕数; ++i) {
    if (!速度可除(攻击速度)) co_return;
    co_await eng::wait(射击间隔 / 攻击速度);
    if (!生成子弹()) co_return;
  }
}

void 攻击方式_连射::攻击() {
  递增量 = 弹幕数 > 0 ? 最大角度 / static_cast<float>(弹幕数) : 0;
  运行(连发弹幕());
}

eng::Routine 攻击方式_连射::连射弹幕_定点发射() {
  auto 自身 = 保持();
  单次守卫 守卫(*this);
  for (int i = 0; i < 弹幕数; ++i) {
    if (!速度可除(攻击速度)) co_return;
    co_await eng::wait(射击间隔 / 攻击速度);
    eng::Object* L = 记录发射器();
    if (!L) co_return;
    // The angle is not recomputed here, so turning the launcher does not turn these shots, though
    // their position still follows it.
    eng::Object* b = 物品缓存::取_普通缓存组(子弹.get(), L->position(), 角度, nullptr);
    if (!b) continue;
    按阵营标记(*b, 伤害参数->阵营);
    eng::send(b, 消息::设置子弹伤害, std::make_shared<伤害参数类>(*伤害参数));
    b->set_active(true);
  }
}

float 攻击方式_连射::振动偏移(const eng::Object& L) {
  const float 步长 = 弹幕数 > 0 ? 最大角度 / static_cast<float>(弹幕数) : 0;
  float r = 0;
  switch (振动方式) {
    case 连射_振动方式类型::无: break;
    case 连射_振动方式类型::随机角度: r = eng::rng().range(-最大角度 / 2, 最大角度 / 2); break;
    case 连射_振动方式类型::递增随机角度:
      // The range is used before it grows: with 最大角度 30 and 3 bullets it is 0, 10 and 20, so the
      // offsets lie within 0, ±5 and ±10 degrees.
      r = eng::rng().range(-当前最大角 / 2, 当前最大角 / 2);
      当前最大角 += 步长;
      break;
    // Read at the launcher's x position, not at a time: a launcher that stands still
    // gives every bullet the same offset.
    case 连射_振动方式类型::柏林噪声_随机角度: r = 最大角度 * (eng::perlin(L.position().x, 0) - 0.5f); break;
    case 连射_振动方式类型::柏林噪声_递增随机角度:
      r = 当前最大角 * (eng::perlin(L.position().x, 0) - 0.5f);
      当前最大角 += 步长;
      break;
  }
  return r;
}

bool 攻击方式_连射::生成子弹() {
  eng::Object* L = 记录发射器();
  if (!L) return false;
  角度 = eng::Vec3{0, 0, L->angle() + 振动偏移(*L)};
  eng::Object* b = 物品缓存::取_普通缓存组(子弹.get(), L->position(), 角度, nullptr);
  // Reports success because the launcher still exists; the salvo loses this one shot, without the
  // launcher's "播放", and goes on.
  if (!b) return true;
  eng::send(L, 消息::播放);
  按阵营标记(*b, 伤害参数->阵营);
  eng::send(b, 消息::设置子弹伤害, 芯片加成副本(*伤害参数, 芯片参数.get()));
  // Activated last, after the tag and the damage record have been handed over.
  b->set_active(true);
  return true;
}
