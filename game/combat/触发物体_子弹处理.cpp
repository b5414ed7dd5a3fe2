#include "game/combat/触发物体_子弹处理.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "game/core/伤害参数类.h"
#include "game/combat/子弹属性.h"
#include "game/core/消息.h"

namespace {

struct 飞行登记 {
  const eng::TypeInfo* 类型;
  触发物体_子弹处理::偏转方式 方式;
  触发物体_子弹处理::初始化函数 初始化;
};

std::vector<飞行登记>& 登记表() {
  static std::vector<飞行登记> 表;
  return 表;
}

const 飞行登记* 查找(const eng::Component& c) {
  // The closest registered ancestor wins, so a subkind may be registered apart from its kind.
  for (const eng::TypeInfo* t = &c.type(); t; t = t->parent)
    for (const 飞行登记& r : 登记表())
      if (r.类型 == t) return &r;
  return nullptr;
}

/// The record a flight deals: its own when it is a damaging component, else the object's.
std::shared_ptr<伤害参数类> 记录(eng::Component& 飞行, eng::Object& 物体) {
  if (飞行.type().is_a(子弹属性::static_type())) return static_cast<子弹属性&>(飞行).伤害参数;
  if (子弹属性* b = 物体.get<子弹属性>()) return b->伤害参数;
  return nullptr;
}

}  // namespace

void 触发物体_子弹处理::登记飞行方式(const eng::TypeInfo& 类型, 偏转方式 方式, 初始化函数 初始化) {
  for (飞行登记& r : 登记表())
    if (r.类型 == &类型) {
      r.方式 = 方式;
      r.初始化 = std::move(初始化);
      return;
    }
  登记表().push_back({&类型, 方式, std::move(初始化)});
}

void 触发物体_子弹处理::on_first_run() {
  eng::Object& 自身 = object();
  eng::Volume* v = nullptr;
  std::vector<eng::Volume*> 体积;
  自身.get_all<eng::Volume>(体积);
  for (eng::Volume* x : 体积)
    if (x->shape == eng::Shape::Circle) {
      v = x;
      break;
    }
  if (!v) {
    v = 自身.add<eng::Volume>();
    v->shape = eng::Shape::Circle;
    v->radius = 触发半径;
  }
  v->trigger = true;
  if (!自身.get<eng::Body>()) 自身.add<eng::Body>()->kinematic = true;
}

void 触发物体_子弹处理::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) { 偏转(other.object()); }

bool 触发物体_子弹处理::偏转(eng::Object& 物体) {
  if (!触发判断(&物体)) return false;
  // The flights first, so that handing the record over cannot change what is found.
  std::vector<std::pair<eng::Component*, const 飞行登记*>> 飞行;
  for (eng::Component* c : 物体.components())
    if (c && !c->destroyed_pending())
      if (const 飞行登记* r = 查找(*c)) 飞行.emplace_back(c, r);
  bool 偏转了 = false;
  for (auto [c, r] : 飞行) {
    // A projectile without a record has no camp to change: it is skipped.
    std::shared_ptr<伤害参数类> 参数 = 记录(*c, 物体);
    if (!参数) continue;
    // In place: every holder of this record now deals the player's hits.
    参数->阵营 = 阵营::Player;
    eng::send(&物体, 消息::设置子弹伤害, 参数);
    switch (r->方式) {
      case 偏转方式::掉头:
        物体.set_angle(物体.angle() + 180.0f);
        break;
      case 偏转方式::反向速度:
        if (eng::Body* body = c->object().get<eng::Body>()) body->velocity = -body->velocity;
        break;
      case 偏转方式::重新初始化:
        if (r->初始化) r->初始化(*c);
        else eng::send(&物体, 消息::设置子弹伤害, 参数);
        break;
    }
    偏转了 = true;
  }
  return 偏转了;
}
