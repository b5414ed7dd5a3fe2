/*
 * Deals the aura's damage by opening a trigger volume for a moment. 攻击 writes the damage into the
 * shared record, switches the volume on and schedules the switch-off; on_trigger_enter passes what
 * enters to 近战.
 */
#include "game/items/道具_高温装甲_近战伤害.h"

#include "engine/core/engine.h"
#include "game/player/玩家状态.h"

void 道具_高温装甲_近战伤害::on_create() {
  if (eng::Volume* v = object().get<eng::Volume>()) {
    coll = eng::Ref<eng::Volume>(v);
    v->set_enabled(false);
  }
}

void 道具_高温装甲_近战伤害::准备() {
  // 攻击 calls this at every strike, so an existing record is kept and just its damage is rewritten.
  if (近战 && 近战->伤害参数) return;
  eng::Object* p = 玩家状态::玩家物体();
  auto 记录 = std::make_shared<伤害参数类>(0, 类型, object().ref(), p ? p->ref() : eng::Ref<eng::Object>(),
                                          eng::Ref<eng::Object>(), 阵营);
  近战 = std::make_shared<攻击方式_近战>(记录, 推力);
  近战->阵营 = 阵营;
}

void 道具_高温装甲_近战伤害::攻击(int 伤害) {
  准备();
  近战->伤害参数->伤害 = 伤害;
  eng::Volume* v = coll.get();
  if (!v) return;
  v->set_enabled(true);
  // The callback holds a handle, not a pointer, so it does nothing if the volume has gone by then.
  after(k开启时长, [r = coll] {
    if (eng::Volume* vol = r.get()) vol->set_enabled(false);
  });
}

bool 道具_高温装甲_近战伤害::开启中() const {
  const eng::Volume* v = coll.get();
  return v && v->enabled();
}

void 道具_高温装甲_近战伤害::on_trigger_enter(eng::Volume& self, eng::Volume& other) {
  if (!近战 || !self.enabled()) return;
  近战->攻击(&other.object());
}
