#include "game/combat/触发物体_推力.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace {

/// The largest absolute scale, by which a circle volume's radius reaches the world.
float 缩放(const eng::Object& o) {
  const eng::Vec3 s = o.world_scale();
  return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

/// The object's first circle volume, or null.
eng::Volume* 圆形体积(const eng::Object& o) {
  std::vector<eng::Volume*> 体积;
  o.get_all<eng::Volume>(体积);
  for (eng::Volume* v : 体积)
    if (v->shape == eng::Shape::Circle) return v;
  return nullptr;
}

}  // namespace

void 触发物体_推力::on_first_run() {
  eng::Object& 自身 = object();
  // 1.
  if (!自身.get<eng::Body>()) 自身.add<eng::Body>()->kinematic = true;
  // 2. The range is measured in world units.
  const float k = 缩放(自身);
  eng::Volume* v = 圆形体积(自身);
  if (v) {
    触发范围 = std::fabs(v->radius) * k;
  } else {
    v = 自身.add<eng::Volume>();
    v->shape = eng::Shape::Circle;
    v->radius = k > 0 ? 触发范围 / k : 触发范围;
  }
  v->trigger = true;
  状态_.体积 = v;
  // 3.
  if (推力.x > 推力.y) std::swap(推力.x, 推力.y);
  // 4. Only what enters in the first 0.1 s is pushed.
  after(生效时长, [this] {
    if (eng::Volume* 体积 = 状态_.体积.get()) 体积->set_enabled(false);
  });
}

float 触发物体_推力::推力大小(float 距离) const {
  switch (方式) {
    case 推力方式::距离减弱: {
      const float t = 触发范围 > 0 ? 距离 / 触发范围 : 0.0f;
      return 推力.x + (推力.y - 推力.x) * t;
    }
    case 推力方式::固定推力: return 推力.x;
    case 推力方式::随机推力: return eng::rng().range(推力.x, 推力.y);
  }
  return 0;
}

void 触发物体_推力::推动(eng::Object& 物体) {
  if (!触发判断(&物体)) return;
  eng::Body* body = 物体.get<eng::Body>();
  if (!body) return;
  const eng::Vec2 d = 物体.position2() - object().position2();
  // Normalising a zero vector gives zero: an object at the very centre is not pushed.
  const float a = 推力大小(d.length());
  if (!std::isfinite(a)) return;
  body->velocity += d.normalized() * a;
}

void 触发物体_推力::on_trigger_enter(eng::Volume& /*self*/, eng::Volume& other) { 推动(other.object()); }
