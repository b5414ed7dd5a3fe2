/*
 * Places a block's assigned buildings from 已知区块建筑, in the fixed kind order of 全部建筑类型.
 */
#include "game/world/区块建筑生成.h"

#include "engine/core/engine.h"
#include "game/world/区块.h"

void 区块建筑生成::存_区块建筑数据() {}

void 区块建筑生成::计算区块建筑(区块坐标, const std::vector<区块坐标>&, 区块类型) {}

void 区块建筑生成::建筑生成(eng::Vec3 point) {
  auto it = 已知区块建筑.find(区块::获取区块坐标(point));
  if (it == 已知区块建筑.end()) return;
  for (建筑类型 t : 全部建筑类型) {
    const 建筑地址* a = it->second.find(t);
    if (!a) continue;
    eng::Object* set = eng::load(a->地址);
    if (!set) continue;  // a missing building set places nothing
    // A negative number becomes child_count, one past the last index, so it selects no child.
    eng::Object* b = set->child(static_cast<size_t>(a->子物体编号 < 0 ? set->child_count() : a->子物体编号));
    if (b) eng::instantiate(*b, point, b->angle());
  }
}
