/*
 * Gives a summoned object its player reference, camp and tag, and holds its volume off for a
 * moment.
 */
#include "game/allies/防御塔基础.h"

#include "engine/core/physics.h"
#include "game/player/玩家状态.h"

void 防御塔基础::防御塔开始() {
  if (eng::Object* p = 玩家状态::玩家物体()) player = p->ref();
}

const char* 防御塔基础::阵营标签(::阵营 c) {
  switch (c) {
    case ::阵营::Player: return "Player";
    case ::阵营::敌人: return "敌人";
    case ::阵营::友方: return "友方";
  }
  return "友方";
}

void 防御塔基础::初始化_阵营(::阵营 c) {
  阵营 = c;
  object().set_tag(阵营标签(c));
  if (eng::Volume* v = object().get<eng::Volume>()) {
    v->set_enabled(false);
    // The timer keeps a reference, not a pointer, since the volume may be gone by then.
    after(k碰撞关闭时间, [r = eng::Ref<eng::Volume>(v)] {
      if (eng::Volume* vol = r.get()) vol->set_enabled(true);
    });
  }
}
