/*
 * Keeps an aura on the player that trades life for damage at a fixed beat. The first run spawns
 * the aura, stores handles to its parts and starts the timer; each 打击 then works out the cost,
 * takes it from the player and passes the damage to 道具_高温装甲_近战伤害. A change of quantity rescales
 * the aura, and both ways of ending the item remove it.
 */
#include "game/items/道具_高温装甲.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "game/items/道具描述.h"
#include "game/player/玩家状态.h"

void 道具_高温装甲::on_first_run() {
  eng::Object* p = 玩家状态::玩家物体();
  if (p) player = p->ref();
  if (const eng::Object* 模板 = 攻击模块物体.get(); 模板 && p) {
    eng::Object* 光环 = eng::instantiate(*模板, p->position(), p->angle(), p);
    if (光环) {
      光环->set_local_position({0, 0, 0});
      攻击模块 = 光环->ref();
      if (auto* d = 光环->get_in_children<道具_高温装甲_近战伤害>(true)) {
        近战伤害 = eng::Ref<道具_高温装甲_近战伤害>(d);
        d->准备();
      }
      if (eng::Volume* v = 光环->get<eng::Volume>()) coll = eng::Ref<eng::Volume>(v);
    }
  }
  缩放();
  every(k首次打击, k打击间隔, [this] { 打击(); });
}

// With a maximum life of 200 and 3 units this is 200 × 0.01 × 3 = 6.
int 道具_高温装甲::消耗() const {
  return eng::to_int(static_cast<float>(玩家状态::最大生命) * 0.01f * static_cast<float>(道具数量));
}

void 道具_高温装甲::打击() {
  const int 最大 = 玩家状态::最大生命;
  if (static_cast<float>(玩家状态::生命) > static_cast<float>(最大) * 0.05f) {
    const int c = 消耗();
    // The aura stops short of the 5 % line, and never takes the last point of life.
    const int 底线 = std::max(1, static_cast<int>(std::ceil(static_cast<float>(最大) * 0.05f)));
    // With a maximum of 200 the floor is 10, so at life 12 a cost of 6 takes just 2. The strike
    // still uses the full cost, int(6 × 1.5) = 9.
    const int 取 = std::clamp(c, 0, std::max(0, 玩家状态::生命 - 底线));
    if (取 > 0) {
      伤害参数类 记录(取, 伤害参数类型::物理伤害, eng::Ref<eng::Object>(), eng::Ref<eng::Object>(),
                      eng::Ref<eng::Object>(), 阵营::Player);
      玩家状态::生命变化_最终(记录);
    }
    if (道具_高温装甲_近战伤害* d = 近战伤害.get()) d->攻击(eng::to_int(static_cast<float>(c) * 1.5f));
  } else if (eng::Volume* v = coll.get()) {
    v->set_enabled(false);
  }
}

void 道具_高温装甲::缩放() {
  eng::Object* 光环 = 攻击模块.get();
  if (!光环) return;
  const float s = 1.2f + 0.1f * static_cast<float>(道具数量);
  光环->set_local_scale({s, s, s});
  if (eng::Object* c = 光环->child(0)) c->set_local_scale({s, s, s});
}

void 道具_高温装甲::刷新道具数量() {
  被动道具::刷新道具数量();
  // The base refresh comes first, and an item already queued for destruction leaves its aura
  // unscaled.
  if (!object().destroyed_pending()) 缩放();
}

void 道具_高温装甲::移除光环() {
  // The handle is emptied afterwards, so when on_destroy follows 销毁 the second call finds nothing
  // to remove.
  if (eng::Object* 光环 = 攻击模块.get()) eng::destroy(光环);
  攻击模块 = eng::Ref<eng::Object>();
}

void 道具_高温装甲::销毁() {
  移除光环();
  被动道具::销毁();
}

void 道具_高温装甲::on_destroy() {
  被动道具::on_destroy();
  移除光环();
}

void 道具_高温装甲::刷新描述() {
  const float 每次 = static_cast<float>(玩家状态::最大生命) * 0.01f * static_cast<float>(道具数量);
  描述 = " 每秒消耗<color=#FF0000>" + 道具描述::数字(每次) +
         "生命值</color>(道具数量)*最大生命值 * 0.01),并对范围内的敌人造成该数值的3倍伤害 ";
}
