/*
 * Keeps one repair target at a time and heals it on a timer. A search takes the first volume in
 * range whose object needs healing; each frame then checks the range, turns, draws the line and
 * adds beam time. Losing the target goes through 结束, which clears the state and asks for a new
 * search.
 */
#include "game/combat/炮台_修复光线.h"

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/physics.h"
#include "engine/core/random.h"
#include "game/core/物体相关处理.h"
#include "game/player/玩家状态.h"

namespace {
/// The player's vehicle while it is below its maximum health. An object tagged "友方" would
/// qualify through its allied attributes, which the game does not have yet.
bool 需要治疗(const eng::Object& o) { return o.tag() == "Player" && 玩家状态::生命 < 玩家状态::最大生命; }

// The product is cut towards zero, so 10 at a bonus of 1.25 heals 12; a non-finite product heals
// 0.
int 治疗量(int 治疗值) {
  const double v = std::trunc(static_cast<double>(治疗值) * 玩家状态::攻击力加成);
  return eng::sat_int(static_cast<int64_t>(std::isfinite(v) ? v : 0));
}
}  // namespace

炮台_修复光线::炮台_修复光线(const 炮台_修复光线& o)
    : eng::Comp<炮台_修复光线, 炮台基础>(o),
      半径(o.半径),
      寻找频率(o.寻找频率),
      治疗间隔(o.治疗间隔),
      治疗值(o.治疗值),
      线条(o.线条) {}

void 炮台_修复光线::on_first_run() {
  if (!线条) {
    eng::LineRenderer* l = object().get<eng::LineRenderer>();
    if (!l) l = object().add<eng::LineRenderer>();
    线条 = eng::Ref<eng::LineRenderer>(l);
  }
  if (eng::LineRenderer* l = 线条.get()) l->hide();
  object().set_tag("友方");
  寻找();
}

void 炮台_修复光线::寻找() {
  // When 结束 calls this while the 1–2 s wait is still running, nothing happens here; the wait's
  // callback searches instead.
  if (目标 || 寻敌中) return;
  std::vector<eng::Volume*> vols;
  eng::engine().physics().overlap_circle(object().position2(), 半径, vols);
  目标 = eng::Ref<eng::Object>();
  目标属性 = eng::Ref<eng::Component>();
  for (eng::Volume* v : vols) {
    eng::Object& o = v->object();
    if (需要治疗(o)) {
      目标 = o.ref();
      break;
    }
  }
  有目标_ = static_cast<bool>(目标);
  寻敌中 = true;
  after(eng::rng().range(1.0f, 2.0f), [this] {
    寻敌中 = false;
    寻找();
  });
}

void 炮台_修复光线::结束() {
  目标 = eng::Ref<eng::Object>();
  目标属性 = eng::Ref<eng::Component>();
  有目标_ = false;
  time = 0;
  if (eng::LineRenderer* l = 线条.get()) l->hide();
  寻找();
}

void 炮台_修复光线::on_frame() {
  eng::Object* t = 目标.get();
  if (!t) {
    // 有目标_ stays set after the handle goes empty, so a vanished target is cleaned up once.
    if (有目标_) 结束();  // the target went away
    return;
  }
  eng::Object& self = object();
  if ((t->position2() - self.position2()).length() >= 半径) {
    结束();
    return;
  }
  物体相关处理::立刻转向(self, t->position());
  time += eng::dt() * 攻击速度;
  if (eng::LineRenderer* l = 线条.get()) {
    l->set_line(self.position2(), t->position2());
    l->show();
  }
  if (time > 治疗间隔) {
    time = 0;
    // Health is checked only when a heal is due, so the beam stays on a whole target until then.
    if (需要治疗(*t))
      玩家状态::回复_生命(治疗量(治疗值));
    else
      结束();
  }
}
