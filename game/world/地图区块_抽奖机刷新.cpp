/*
 * Scatters lottery machines over the object's scaled area on first run, handing each its pool
 * before moving it under the shared parent.
 */
#include "game/world/地图区块_抽奖机刷新.h"

#include "engine/core/engine.h"
#include "game/items/抽奖机.h"
#include "game/world/区块散布.h"

void 地图区块_抽奖机刷新::on_first_run() {
  eng::Object& o = object();
  par = eng::find(父物体路径);
  const eng::Vec3 s = o.world_scale();
  // Without a template the block simply gets none.
  if (eng::Object* tpl = 抽奖机.get())
    区块散布::散布(o.position2(), {s.x, s.y}, 刷新数量, 间隔, [this, tpl](eng::Vec2 p) {
      eng::Object* m = eng::instantiate(*tpl, eng::Vec3{p.x, p.y, 0}, 0);
      if (!m) return;
      if (auto* j = m->get<::抽奖机>()) j->设置属性(物品池);
      // Without a parent object the machine still stays placed.
      if (eng::Object* parent = par.get()) m->set_parent(parent);
    });
  eng::destroy(&o, 0.1);
}
