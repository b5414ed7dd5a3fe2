/*
 * Each frame settles whether there is still a patient, then the spacing from the player, and only
 * then treats the patient or follows the player. 有目标_ runs beside the handle 目标, and 结束 clears
 * both before searching again. Beam time builds up only while the patient is in reach.
 */
#include "game/allies/医疗无人机.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "game/allies/无人机移动.h"
#include "game/combat/治疗目标.h"
#include "game/core/物体相关处理.h"
#include "game/player/玩家状态.h"

医疗无人机::医疗无人机(const 医疗无人机& o)
    : eng::Comp<医疗无人机, 友军AI基础>(o),
      半径(o.半径),
      寻找频率(o.寻找频率),
      移动速度(o.移动速度),
      转向速度(o.转向速度),
      治疗间隔(o.治疗间隔),
      治疗值(o.治疗值),
      线条(o.线条) {}

void 医疗无人机::on_first_run() {
  if (!线条) {
    eng::LineRenderer* l = object().get<eng::LineRenderer>();
    if (!l) l = object().add<eng::LineRenderer>();
    线条 = eng::Ref<eng::LineRenderer>(l);
  }
  if (eng::LineRenderer* l = 线条.get()) l->hide();
  // on_trigger_stay reacts to this tag alone, so it is also what makes other medical drones move
  // off this one.
  object().set_tag("友方");
  寻找();
}

void 医疗无人机::寻找() { 治疗目标::搜索(*this, 半径, 有目标_); }

void 医疗无人机::结束() {
  目标 = eng::Ref<eng::Object>();
  目标属性 = eng::Ref<生物属性>();
  有目标_ = false;
  time = 0;
  if (eng::LineRenderer* l = 线条.get()) l->hide();
  寻找();
}

void 医疗无人机::治疗(eng::Object& t) {
  eng::Object& self = object();
  time += eng::dt();
  if (eng::LineRenderer* l = 线条.get()) {
    l->set_line(self.position2(), t.position2());
    l->show();
  }
  // The time is kept while the patient is out of reach, so a heal resumes instead of starting
  // over.
  if (time > 治疗间隔) {
    time = 0;
    if (!治疗目标::治疗(t, 治疗值)) 结束();
  }
}

void 医疗无人机::on_frame() {
  // The flag stays set when the object behind the handle is gone, which tells a lost patient from
  // having none.
  if (有目标_ && !目标) 结束();  // the patient went away
  eng::Object* p = 玩家状态::Player.get();
  if (!p) return;
  eng::Object& self = object();
  const float 玩家距离 = eng::distance(self.position2(), p->position2());
  bool 太近 = false;
  if (玩家距离 < 无人机移动::k贴近距离) {
    无人机移动::后退(self, p->position2());
    太近 = true;
  }
  eng::Object* t = 目标.get();
  if (玩家距离 > 2 * 半径) {
    if (有目标_) 结束();
    // 结束 searches at once and may have found someone new; clearing t makes this frame follow the
    // player regardless.
    t = nullptr;
  } else if (t) {
    const float d = eng::distance(self.position2(), t->position2());
    // Beyond 3 it flies along its nose, from 2 to 3 it slides sideways around the patient, and
    // nearer it holds still. At 3.5 it both approaches and heals.
    if (d > 2 && !太近) {
      const eng::Vec2 方向 = d < 3 ? self.right() : self.up();
      物体相关处理::移动_平移(self, eng::Vec3{方向, 0}, 移动速度);
      物体相关处理::转向目标_角度(self, t->position(), 转向速度);
    }
    if (d < k治疗距离)
      治疗(*t);
    else if (eng::LineRenderer* l = 线条.get())
      l->hide();
    return;
  } else if (太近) {
    return;
  }
  // Following the player.
  if (玩家距离 > 2.5f) 无人机移动::靠近(self, p->position2(), eng::dt() * 0.05f * 60);
  物体相关处理::转向目标_角度(self, p->position(), 转向速度);
}

void 医疗无人机::on_trigger_stay(eng::Volume& /*self*/, eng::Volume& other) {
  eng::Object& o = other.object();
  if (o.tag() != "友方") return;
  eng::Object& self = object();
  const eng::Vec2 d = (self.position2() - o.position2()).normalized();
  物体相关处理::移动_平移(self, eng::Vec3{d, 0}, 移动速度);
}
