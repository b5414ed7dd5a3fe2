#include "game/player/加载机型.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/physics.h"
#include "game/core/字典.h"
#include "game/core/游戏设置.h"
#include "game/player/操作.h"
#include "game/core/表现端口.h"

void 加载机型::on_create() {
  if (!脚本) 脚本 = eng::Ref<加载机型>(this);
  游戏设置::切换场景事件.add(this, this, [this](int i) { 场景加载完成(i); });
}

void 加载机型::on_destroy() {
  游戏设置::切换场景事件.remove(this, this);
  if (脚本.get() == this) 脚本.reset();
}

void 加载机型::加载() {
  ++加载次数;
  eng::Object& player = object();
  // The player waits, switched off and emptied, for the run's scene.
  player.set_active(false);
  std::vector<eng::Object*> old_children;
  for (const auto& c : player.children())
    if (eng::Object* o = c.get()) old_children.push_back(o);
  for (eng::Object* o : old_children) eng::destroy(o);
  player.set_position(eng::Vec3{0, 0, 0});
  player.set_angle(0);

  const 机型参数类* R = 字典::机型.find(加载机型ID);
  操作::操作_模式 = R ? R->操作_模式 : 操作模式::经典;
  eng::Object* 模板 = R ? R->物体.get() : nullptr;
  if (!模板) {
    eng::log_error("加载机型: vehicle " + std::to_string(加载机型ID) +
                   (R ? " has no template \"" + 机型参数类::模板前缀 + R->Name + "\"" : " is not in the table"));
    return;
  }

  // Built under the switched-off player, the copy runs no callbacks before it is taken apart.
  eng::Object* inst = eng::instantiate(*模板, player.position(), player.angle(), &player);
  if (!inst) {
    eng::log_error("加载机型: the template of vehicle " + std::to_string(加载机型ID) + " could not be copied");
    return;
  }

  // The vehicle's own collision volumes replace the player's.
  std::vector<eng::Volume*> volumes;
  player.get_all<eng::Volume>(volumes);
  for (eng::Volume* v : volumes)
    if (v->shape == eng::Shape::Box || v->shape == eng::Shape::Capsule) eng::destroy(v);
  std::vector<eng::Volume*> own;
  inst->get_all<eng::Volume>(own);
  const eng::Volume* box = nullptr;
  const eng::Volume* cap = nullptr;
  for (const eng::Volume* v : own) {
    if (v->shape == eng::Shape::Box && !box) box = v;
    if (v->shape == eng::Shape::Capsule && !cap) cap = v;
  }
  if (box) {
    eng::Volume nv = eng::Volume::box({box->size.x, box->size.y}, box->trigger);
    nv.size.z = 6;
    nv.center = eng::Vec3{box->center.x, box->center.y, 2.5f};
    player.add<eng::Volume>(nv);
  }
  if (cap) {
    eng::Volume nv = eng::Volume::capsule(cap->height, cap->radius, cap->trigger);
    nv.center = cap->center;
    player.add<eng::Volume>(nv);
  }
  if (const eng::Body* body = inst->get<eng::Body>()) {
    eng::Body* own = player.get<eng::Body>();
    if (!own) own = player.add<eng::Body>();
    own->kinematic = body->kinematic;
    own->drag = body->drag;
  }

  // Every part of the vehicle moves onto the player, keeping its local placement.
  std::vector<eng::Object*> parts;
  for (const auto& c : inst->children())
    if (eng::Object* o = c.get()) parts.push_back(o);
  for (eng::Object* o : parts) o->set_parent(&player, false);
  eng::destroy(inst);
}

void 加载机型::返回主菜单() {
  表现::端口().关闭面板();
  游戏设置::返回主菜单();
}

void 加载机型::场景加载完成(int index) {
  // The player takes part in run scenes: the loader switches it on when one has loaded.
  if (index > 1) object().set_active(true);
}
