/*
 * Flies a wingman towards its target, or towards the player when it has none, and pushes it off
 * friends it overlaps. A repeating search picks and drops the target; the movement step only reads
 * it.
 */
#include "game/allies/僚机基础.h"

#include <vector>

#include "engine/core/engine.h"
#include "game/core/物体相关处理.h"

void 僚机基础::on_first_run() {
  防御塔开始();
  寻敌();
  // A period of 0 or less would search every instant; such a template searches every second.
  const double 周期 = 寻敌频率 > 0 ? 寻敌频率 : 1.0;
  every(周期, 周期, [this] { 寻敌(); });
}

void 僚机基础::寻敌() {
  eng::Object* p = player.get();
  if (!p) {
    目标 = eng::Ref<eng::Object>();
    return;
  }
  eng::Object& self = object();
  const eng::Vec2 玩家点 = p->position2();
  // The leash to the player. At a limit of 10, a wingman 12 away drops its target, yet the scan
  // below may at once choose an enemy 9 from the player.
  if ((self.position2() - 玩家点).length() > 独立作战距离) 目标 = eng::Ref<eng::Object>();
  // A living target is kept, so the wingman does not switch between enemies at each search.
  if (eng::Object* t = 目标.get(); t && !t->destroyed_pending()) return;
  目标 = eng::Ref<eng::Object>();
  const char* 对手 = nullptr;
  if (阵营 == ::阵营::Player) 对手 = "敌人";
  else if (阵营 == ::阵营::敌人) 对手 = "Player";
  if (!对手) return;
  std::vector<eng::Volume*> vols;
  eng::engine().physics().overlap_circle(self.position2(), 寻敌距离, vols);
  for (eng::Volume* v : vols) {
    eng::Object& o = v->object();
    if (o.destroyed_pending() || !o.has_tag(对手)) continue;
    // Distance is measured from the player, not the wingman, and the first hit that fits is taken,
    // not the nearest.
    if ((o.position2() - 玩家点).length() < 独立作战距离) {
      目标 = o.ref();
      return;
    }
  }
}

void 僚机基础::作战() {
  eng::Object* 点 = 目标.get();
  if (!点) 点 = player.get();
  if (!点) return;
  eng::Object& self = object();
  物体相关处理::转向目标_插值(self, 点->position(), 旋转速度_插值);
  // Movement follows the nose, not the line to the target, so the wingman flies a curve while
  // still turning.
  const eng::Vec2 前 = self.up() * (移动速度 * eng::dt());
  self.translate(eng::Vec3{前, 0});
}

void 僚机基础::on_trigger_stay(eng::Volume& self, eng::Volume& other) {
  eng::Object& o = other.object();
  if (&o == &self.object() || !o.has_tag("友方")) return;
  eng::Object& me = object();
  eng::Vec2 差 = me.position2() - o.position2();
  const float 长 = 差.length();
  // Also guards the division below against a zero length.
  if (!(长 > 0)) return;  // exactly on top of each other: no direction to part in
  差 = 差 * (1.0f / 长);
  me.translate(eng::Vec3{差 * (移动速度 * eng::Time::kStep), 0});
}
