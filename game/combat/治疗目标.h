// Who a healer may heal and how much it gives: the repair beam and the
// medical drone both look for a damaged friend and heal it the same way.
// A friend is the player's vehicle below its maximum health, or an object
// tagged "友方" whose creature attributes are an allied unit's and below
// their maximum (a tower's plain attributes never qualify).
#pragma once
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "game/core/生物属性.h"

class 治疗目标 {
 public:
  /// The allied attributes of an object tagged "友方" (none for anything else).
  static 生物属性* 友方属性之(const eng::Object& o);
  /// The damaged player's vehicle, or a "友方" object whose allied attributes are below their maximum.
  static bool 需要治疗(const eng::Object& o);
  /// The first friend needing a heal among the volumes within 半径 of 治疗者, in the order the
  /// overlap query gives them, never 治疗者 itself; null when there is none.
  static eng::Object* 寻找(const eng::Object& 治疗者, float 半径);
  /// One heal: trunc(治疗值 × the player's damage bonus), saturating (0 when not finite).
  static int 治疗量(int 治疗值);
  /// Heals 目标 by 治疗量(治疗值) through its allied attributes, or the player through the
  /// player state; false (and nothing healed) when it no longer needs a heal.
  static bool 治疗(eng::Object& 目标, int 治疗值);

  /// A healer's search (the repair beam's, the medical drone's): with no target and no
  /// re-search pending, the first friend needing a heal within 半径 becomes its target (with
  /// its allied attributes), and it searches again after a random 1–2 s. 有目标 says whether
  /// a target was taken.
  template <class 治疗者>
  static void 搜索(治疗者& h, float 半径, bool& 有目标) {
    if (h.目标 || h.寻敌中) return;
    eng::Object* o = 寻找(h.object(), 半径);
    h.目标 = o ? o->ref() : eng::Ref<eng::Object>();
    生物属性* a = o ? 友方属性之(*o) : nullptr;
    h.目标属性 = a ? eng::Ref<生物属性>(a) : eng::Ref<生物属性>();
    有目标 = static_cast<bool>(h.目标);
    h.寻敌中 = true;
    h.after(eng::rng().range(1.0f, 2.0f), [&h] {
      h.寻敌中 = false;
      h.寻找();
    });
  }
};
