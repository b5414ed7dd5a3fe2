/*
 * Alternates between searching and beaming: each frame with a target turns to it, adds beam time
 * and heals when the interval has passed. 有目标_ remembers that a target was held, which tells a
 * vanished target from having none.
 */
#include "game/combat/炮台_修复光线.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "game/combat/治疗目标.h"
#include "game/core/物体相关处理.h"

// 寻敌中 is left out on purpose: copied as true, it would block the copy's searches with no timer to
// clear it.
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

void 炮台_修复光线::寻找() { 治疗目标::搜索(*this, 半径, 有目标_); }

void 炮台_修复光线::结束() {
  目标 = eng::Ref<eng::Object>();
  目标属性 = eng::Ref<生物属性>();
  有目标_ = false;
  time = 0;
  if (eng::LineRenderer* l = 线条.get()) l->hide();
  // While a re-search is pending this returns at once, and the timer makes the next search.
  寻找();
}

void 炮台_修复光线::on_frame() {
  eng::Object* t = 目标.get();
  if (!t) {
    if (有目标_) 结束();  // the target went away
    return;
  }
  eng::Object& self = object();
  if ((t->position2() - self.position2()).length() >= 半径) {
    结束();
    return;
  }
  物体相关处理::立刻转向(self, t->position());
  // Attack speed scales the beam time: at 2, a 1 s interval takes about 0.5 s.
  time += eng::dt() * 攻击速度;
  if (eng::LineRenderer* l = 线条.get()) {
    l->set_line(self.position2(), t->position2());
    l->show();
  }
  if (time > 治疗间隔) {
    time = 0;
    if (!治疗目标::治疗(*t, 治疗值)) 结束();
  }
}
