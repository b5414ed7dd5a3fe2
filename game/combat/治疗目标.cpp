/*
 * Uses an object's tag to choose between the player state and allied creature attributes, both for
 * reading health and for healing. Need is tested again at the heal itself, because a target found
 * earlier may be whole by then.
 */
#include "game/combat/治疗目标.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "game/player/玩家状态.h"

生物属性* 治疗目标::友方属性之(const eng::Object& o) {
  if (o.tag() != "友方") return nullptr;
  std::vector<生物属性*> all;
  o.get_all(all);
  for (生物属性* a : all)
    if (a->是友方属性()) return a;
  return nullptr;
}

bool 治疗目标::需要治疗(const eng::Object& o) {
  if (o.tag() == "Player") return 玩家状态::生命 < 玩家状态::最大生命;
  const 生物属性* a = 友方属性之(o);
  return a && a->当前生命() < a->生命上限();
}

eng::Object* 治疗目标::寻找(const eng::Object& 治疗者, float 半径) {
  std::vector<eng::Volume*> vols;
  eng::engine().physics().overlap_circle(治疗者.position2(), 半径, vols);
  for (eng::Volume* v : vols) {
    eng::Object& o = v->object();
    if (&o != &治疗者 && 需要治疗(o)) return &o;
  }
  return nullptr;
}

int 治疗目标::治疗量(int 治疗值) {
  // Truncated toward zero: 15 with a bonus of 1.25 is 18.75 and heals 18.
  const double v = std::trunc(static_cast<double>(治疗值) * 玩家状态::攻击力加成);
  return std::isfinite(v) ? eng::to_int(v) : 0;
}

bool 治疗目标::治疗(eng::Object& 目标, int 治疗值) {
  if (!需要治疗(目标)) return false;
  // For a target other than the player, the check above has already found allied attributes, so
  // the pointer is not null.
  if (目标.tag() == "Player")
    玩家状态::回复_生命(治疗量(治疗值));
  else
    友方属性之(目标)->生命回复(治疗量(治疗值));
  return true;
}
