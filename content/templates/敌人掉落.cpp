/*
 * Attaches a drop component to an enemy and fills its list by tier, each entry naming a pool, a
 * chance and a count.
 */
#include "content/templates/敌人掉落.h"

#include "engine/core/object.h"
#include "game/items/物品掉落.h"

namespace content {

void 添加敌人掉落(eng::Object& 敌人, 掉落档次 档次) {
  auto 项 = [](物品池类型 池, float 概率, int 数量 = 1) {
    掉落物品参数 p;
    p.物品池 = 池;
    p.掉落概率 = 概率;
    p.数量 = 数量;
    return p;
  };
  using 池 = 物品池类型;
  auto* d = 敌人.add<物品掉落>();
  d->掉落方式 = 物品掉落::掉落方式类型::怪物死亡;
  // A new tier needs its own case; without one the list stays as constructed.
  switch (档次) {
    case 掉落档次::普通: d->掉落内容 = {项(池::武器_低级, 0.08f), 项(池::最低级, 0.04f)}; break;
    case 掉落档次::强:
      d->掉落内容 = {项(池::武器_低级, 0.15f), 项(池::最低级, 0.06f), 项(池::武器_中级, 0.03f)};
      break;
    case 掉落档次::精英:
      d->掉落内容 = {项(池::武器_低级, 0.6f, 2), 项(池::武器_中级, 0.3f), 项(池::中级, 0.1f)};
      break;
  }
}

}  // namespace content
