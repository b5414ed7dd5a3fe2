#include "game/world/随机生成物体.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/world/区块散布.h"

bool 随机生成物体::距离合适(const 物体属性& 项, float 距离) {
  const eng::Vec2 r = 项.刷新距离区间;
  if (r.x + r.y == 0) return true;
  return r.x < 距离 && 距离 < r.y;
}

int 随机生成物体::抽取数量(const 物体属性& 项) {
  const int n = eng::rng().range(项.数量取值区间.x, 项.数量取值区间.y);
  return n > 0 ? n : 0;
}

void 随机生成物体::on_first_run() {
  eng::Object& o = object();
  const eng::Vec3 s = o.world_scale();
  const eng::Vec2 C = o.position2();
  const float d = std::sqrt(C.x * C.x + C.y * C.y);
  // One list for all entries: a rock does not land on a crate placed just before.
  std::vector<eng::Vec2> 已放置;
  for (const 物体属性& 项 : 物体) {
    if (!距离合适(项, d)) continue;
    // A chance of 1 or more always places.
    if (!eng::rng().chance(项.概率)) continue;
    const int n = 抽取数量(项);
    eng::Object* tpl = 项.物体.get();
    区块散布::散布(C, {s.x, s.y}, n, 项.间隔, 已放置, [&](eng::Vec2 p) {
      if (!tpl) return;  // without a template the spot stays empty
      eng::Object* c = eng::instantiate(*tpl, eng::Vec3{p.x, p.y, 0}, 0);
      if (!c) return;
      if (项.初始旋转.x < 项.初始旋转.y) c->set_angle(eng::rng().range(项.初始旋转.x, 项.初始旋转.y));
      if (项.初始大小.x < 项.初始大小.y) {
        const float k = eng::rng().range(项.初始大小.x, 项.初始大小.y);
        c->set_local_scale({k, k, k});
      }
      if (eng::Object* parent = par.get()) c->set_parent(parent);
      c->set_active(true);
    });
  }
}
