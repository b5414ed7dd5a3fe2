/*
 * On its first run the component takes the object's first circular volume as its trigger, adding
 * one only if none exists, then overwrites its radius and centre.
 */
#include "game/world/玩家触发事件.h"

#include "engine/core/object.h"
#include "engine/core/physics.h"

void 玩家触发事件::on_first_run() {
  eng::Volume* 触发体 = nullptr;
  std::vector<eng::Volume*> volumes;
  object().get_all<eng::Volume>(volumes);
  for (eng::Volume* v : volumes)
    if (v->shape == eng::Shape::Circle) {
      触发体 = v;
      break;
    }
  if (!触发体) 触发体 = object().add<eng::Volume>(eng::Volume::circle(半径, true));
  触发体->radius = 半径;
  触发体->center = eng::Vec3{0, 0, 5};
  触发体->trigger = true;
  object().set_tag("触发区");
}

void 玩家触发事件::进入触发区() { 敌人死亡(); }
