/*
 * One hub picks a target for all its gears and gives each a place in the ring, while the gears do
 * their own flying. 搜索 pushes a changed target to the live gears, and 生成 gives the current one to
 * a newcomer. 齿轮列表 may hold handles of gears that are gone, so work on gears goes through 现存齿轮,
 * and 刷新齿轮数 prunes the list.
 */
#include "game/allies/攻击无人机控制器.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/core/物品缓存.h"

攻击无人机控制器::攻击无人机控制器(const 攻击无人机控制器& o)
    : eng::Comp<攻击无人机控制器>(o),
      齿轮组(o.齿轮组),
      齿轮样式(o.齿轮样式),
      标签(o.标签),
      攻击最大距离(o.攻击最大距离) {}

void 攻击无人机控制器::on_first_run() {
  寻敌 = std::make_shared<自动寻敌>(攻击最大距离, 标签, object().ref());
  every(1, 1, [this] { 搜索(); });
}

float 攻击无人机控制器::旋转速度(int n) { return (0.5f + 0.02f * static_cast<float>(n)) * 144; }

void 攻击无人机控制器::on_frame() {
  eng::Object* g = 齿轮组.get();
  if (!g) return;
  // The size includes gone gears until 刷新齿轮数 prunes them; 10 entries give 0.7 × 144 = 100.8
  // degrees per second.
  g->set_angle(g->angle() + 旋转速度(static_cast<int>(齿轮列表.size())) * eng::dt());
}

void 攻击无人机控制器::on_destroy() {
  if (eng::Object* g = 齿轮组.get()) eng::destroy(g);
}

std::vector<攻击无人机*> 攻击无人机控制器::现存齿轮() const {
  std::vector<攻击无人机*> out;
  for (const eng::Ref<攻击无人机>& r : 齿轮列表)
    if (攻击无人机* g = r.get()) out.push_back(g);
  return out;
}

void 攻击无人机控制器::搜索() {
  if (eng::Object* t = 当前目标.get())
    if (eng::distance(t->position2(), object().position2()) < 攻击最大距离) return;
  eng::Object* t = 寻敌 ? 寻敌->寻找目标() : nullptr;
  当前目标 = t ? t->ref() : eng::Ref<eng::Object>();
  // An empty result is passed on too and sends the gears home. A kept target returned earlier, so
  // its chase speeds are not reset.
  for (攻击无人机* g : 现存齿轮()) g->设置目标(当前目标);
}

攻击无人机* 攻击无人机控制器::生成() {
  eng::Object& self = object();
  eng::Object* o = 物品缓存::取_普通缓存组(齿轮样式.get(), self.position(), eng::Vec3{0, 0, self.angle()});
  if (!o) return nullptr;
  o->set_active(true);
  攻击无人机* g = o->get<攻击无人机>();
  if (!g) g = o->add<攻击无人机>();
  g->控制器 = self.ref();
  齿轮列表.push_back(eng::Ref<攻击无人机>(g));
  if (当前目标) g->设置目标(当前目标);
  // Runs after the new gear is listed, since one more gear shifts the angles and radius of the
  // others.
  刷新齿轮默认坐标();
  return g;
}

eng::Vec3 攻击无人机控制器::齿轮默认坐标(int i, int n) {
  const float r = 3 + 0.1f * static_cast<float>(n);
  // Whole degrees, as the gears were always laid out: 7 gears stand 51 or 52 degrees apart.
  const float θ = static_cast<float>((360 * i) / n) * eng::kDeg2Rad;
  return eng::Vec3{r * std::cos(θ), r * std::sin(θ), 0};
}

void 攻击无人机控制器::刷新齿轮默认坐标() {
  const std::vector<攻击无人机*> 齿轮 = 现存齿轮();
  const int n = static_cast<int>(齿轮.size());
  // Indexing live gears leaves no gaps, and with none the loop never reaches the division by n.
  for (int i = 0; i < n; ++i) 齿轮[static_cast<size_t>(i)]->设置默认位置(齿轮默认坐标(i, n));
}

void 攻击无人机控制器::刷新齿轮数() {
  std::vector<eng::Ref<攻击无人机>> 留下;
  for (const eng::Ref<攻击无人机>& r : 齿轮列表)
    if (r) 留下.push_back(r);
  齿轮列表 = std::move(留下);
  刷新齿轮默认坐标();
  // With the default 15, 20 gears search out to 17.
  if (寻敌) 寻敌->半径 = 攻击最大距离 + 0.1f * static_cast<float>(齿轮列表.size());
}
