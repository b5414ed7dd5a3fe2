/*
 * Fills a block's area with chests once, on first run: each accepted point gets a template copy,
 * its grade's catalogue values and the shared parent.
 */
#include "game/world/地图区块_宝箱刷新.h"

#include "engine/core/engine.h"
#include "game/core/字典.h"
#include "game/items/宝箱.h"
#include "game/world/区块散布.h"

void 地图区块_宝箱刷新::on_first_run() {
  eng::Object& o = object();
  par = eng::find(父物体路径);
  const eng::Vec3 s = o.world_scale();
  // Without a template the block simply gets none.
  if (eng::Object* tpl = 宝箱.get())
    区块散布::散布(o.position2(), {s.x, s.y}, 刷新数量, 间隔, [this, tpl](eng::Vec2 p) {
      eng::Object* c = eng::instantiate(*tpl, eng::Vec3{p.x, p.y, 0}, 0);
      if (!c) return;
      // A grade without a catalogue row still leaves its chest placed, but 设置属性 is not called.
      if (const 宝箱参数类* 行 = 字典::宝箱.find(等级))
        if (auto* b = c->get<::宝箱>()) b->设置属性(行->图片地址, 行->物品池组, 行->花费材料);
      if (eng::Object* parent = par.get()) c->set_parent(parent);
    });
  eng::destroy(&o, 0.1);
}
