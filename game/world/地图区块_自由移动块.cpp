/*
 * Tracks the player's free-movement block from enter and exit messages and passes the result to
 * 地图边界限制 through its static flag 是否超出地图.
 */
#include "game/world/地图区块_自由移动块.h"

#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/physics.h"
#include "game/core/消息.h"
#include "game/world/地图边界限制.h"

void 地图区块_自由移动块::messages(eng::MessageTable& t) {
  t.on<&地图区块_自由移动块::进入区块>(消息::进入区块);
  t.on<&地图区块_自由移动块::离开区块>(消息::离开区块);
}

void 地图区块_自由移动块::on_first_run() {
  eng::Object& o = object();
  eng::Body* body = o.get<eng::Body>();
  if (!body) body = o.add<eng::Body>();
  body->kinematic = true;
  eng::Volume* v = o.get<eng::Volume>();
  if (!v) v = o.add<eng::Volume>(eng::Volume::box({1, 1}, true));
  v->trigger = true;
}

void 地图区块_自由移动块::on_destroy() {
  if (所在区块.get() == this) 所在区块.reset();
}

void 地图区块_自由移动块::进入区块() {
  地图边界限制::是否超出地图 = false;
  所在区块 = eng::Ref<地图区块_自由移动块>(this);
}

void 地图区块_自由移动块::离开区块() {
  // Blocks may overlap: after entering B, leaving A keeps the flag down because 所在区块 already
  // points to B.
  if (所在区块.get() == this) 地图边界限制::是否超出地图 = true;
}
