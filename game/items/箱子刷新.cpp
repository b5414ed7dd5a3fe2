/*
 * Each timer pass calls the single-chest routine once per chest. That routine picks a template by
 * weight and places an active copy, reading the list and the boundary afresh, so changes apply
 * from the next chest.
 */
#include "game/items/箱子刷新.h"

#include "engine/core/engine.h"
#include "game/core/工具.h"
#include "game/core/限制活动范围.h"

void 箱子刷新::on_first_run() {
  if (!父物体) 父物体 = eng::create(容器名称).ref();
  const double t = 刷新间隔时间 > 0 ? 刷新间隔时间 : 10.0;
  every(t, t, [this] { 刷新(); });
}

void 箱子刷新::刷新() {
  for (int i = 0; i < 刷新数量; ++i) 刷新一个();
}

eng::Object* 箱子刷新::刷新一个() {
  // The weighted pick answers −1 for an empty list: nothing to place then.
  if (宝箱刷新.empty()) return nullptr;
  std::vector<int> 权重;
  for (const 宝箱刷新参数& p : 宝箱刷新) 权重.push_back(p.刷新概率);
  const int k = 工具::计算概率(权重);
  if (k < 0 || k >= static_cast<int>(宝箱刷新.size())) return nullptr;
  const eng::Object* tpl = 宝箱刷新[static_cast<size_t>(k)].宝箱.get();
  // A template that is gone keeps its weight: picking it costs the pass one chest, with no second
  // draw.
  if (!tpl) return nullptr;
  const float 半径 = 范围 ? 范围->玩家范围限制 : 默认半径;
  const eng::Vec3 点 = 工具::随机方向() * 半径;
  eng::Object* c = eng::instantiate(*tpl, 点, 0, 父物体.get());
  if (c) c->set_active(true);
  return c;
}
