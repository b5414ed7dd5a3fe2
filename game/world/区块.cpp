#include "game/world/区块.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/noise.h"
#include "game/core/游戏设置.h"
#include "game/world/区块建筑生成.h"

namespace {
constexpr float kDefault大小 = 0.998f;

int 取整到区块(float v, int S) {
  const int s = v > 0 ? 1 : -1;
  const int h = (S * s) / 2;
  const float q = (v + static_cast<float>(h)) / static_cast<float>(S);
  return eng::sat_int(int64_t(S) * eng::to_int(q));
}
}  // namespace

void 区块::on_create() {
  if (!脚本) 脚本 = eng::Ref<区块>(this);
}

void 区块::on_first_run() {
  // Every map is new: empty registries and a fresh part of the noise field.
  清空区块记录();
  区块大小 = 游戏设置::区块大小;
  设置随机生成属性(大小);
  特殊区块的波峰取值 = 峰值;
}

void 区块::on_destroy() {
  if (脚本.get() != this) return;
  脚本.reset();
  // The block objects die with the scene; no handle to them may outlive it.
  已解锁区块.clear();
}

// ---- coordinates and noise ----

区块坐标 区块::获取区块坐标(float x, float y) {
  const int S = 区块大小 > 0 ? 区块大小 : 1;
  return {取整到区块(x, S), 取整到区块(y, S)};
}

float 区块::计算波峰(区块坐标 b) {
  if (波峰覆盖) return 波峰覆盖(b);
  return eng::perlin(区块波峰大小 * static_cast<float>(b.x), 区块波峰大小 * static_cast<float>(b.y));
}

float 区块::计算波峰(eng::Vec3 point) {
  return 计算波峰(获取区块坐标(point.x + std::trunc(随机偏离坐标.x), point.y + std::trunc(随机偏离坐标.y)));
}

// ---- deciding and creating blocks ----

void 区块::检测当前区块(eng::Vec3 point) {
  // 1. The block of the point.
  const 区块坐标 b = 获取区块坐标(point);
  // 2. Decide it; a special block decides its whole region with it.
  if (!已知区块.contains(b)) {
    if (是否特殊区块(b)) 寻找生态群(b);
    else 已知区块[b] = 区块属性{区块类型::普通区块, 0};
  }
  // 3. Create it once, then its buildings.
  if (!已解锁区块.contains(b) && 生成区块(b)) 区块建筑生成::建筑生成(point);
}

区块坐标 区块::填充生态群(区块坐标 start, std::vector<区块坐标>& 群) {
  const int S = 区块大小;
  // 1. Breadth-first over the four neighbours; the region list is the queue, read from
  //    the front, so the fill needs no recursion and no second list.
  群.assign(1, start);
  std::unordered_set<区块坐标> 已访问{start};
  区块坐标 波峰 = start;
  // 2. A neighbour joins when it is special and not decided yet (blocks decided
  //    earlier keep their decision).
  for (size_t head = 0; head < 群.size(); ++head) {
    const 区块坐标 m = 群[head];
    const 区块坐标 邻[4] = {{m.x + S, m.y}, {m.x - S, m.y}, {m.x, m.y + S}, {m.x, m.y - S}};
    for (const 区块坐标& n : 邻) {
      if (已访问.contains(n) || 已知区块.contains(n) || !是否特殊区块(n)) continue;
      已访问.insert(n);
      群.push_back(n);
    }
    if (计算波峰(eng::Vec3{float(m.x), float(m.y), 0}) > 0) 波峰 = m;
  }
  return 波峰;
}

int 区块::寻找生态群(区块坐标 start) {
  std::vector<区块坐标> 群;
  const 区块坐标 波峰 = 填充生态群(start, 群);
  // 3. The region's number: the count of regions so far (past the highest one if a
  //    restored map left gaps).
  int n = static_cast<int>(生态群.size());
  if (生态群.contains(n)) n = 生态群.rbegin()->first + 1;
  // 4.-6. One kind for the whole region, its buildings, then its blocks.
  const 区块类型 t = 随机区块类型();
  区块建筑生成::计算区块建筑(波峰, 群, t);
  for (const 区块坐标& b : 群) 已知区块[b] = 区块属性{t, n};
  生态群[n] = std::move(群);
  return n;
}

区块类型 区块::随机区块类型() {
  if (区块类型组.empty()) return 区块类型::普通区块;
  return 区块类型组[static_cast<size_t>(eng::rng().range(0, static_cast<int>(区块类型组.size())))];
}

eng::Object* 区块::生成区块(区块坐标 b) {
  auto it = 已知区块.find(b);
  const 区块类型 t = it == 已知区块.end() ? 区块类型::普通区块 : it->second.类型;
  const std::string path = std::string("地图区块/") + std::string(区块类型名称(t));
  eng::Object* tpl = eng::load(path);
  if (!tpl) {
    eng::log_warning("区块: 没有区块模板 " + path);
    return nullptr;
  }
  eng::Object* o = eng::instantiate(*tpl, eng::Vec3{float(b.x), float(b.y), 0}, 0);
  if (o) 已解锁区块[b] = o->ref();
  return o;
}

// ---- map settings ----

void 区块::设置随机生成属性(float 波峰大小) {
  随机偏离坐标 = {static_cast<float>(eng::rng().range(0, 10000)), static_cast<float>(eng::rng().range(0, 10000))};
  const float s = std::isfinite(波峰大小) ? 波峰大小 : kDefault大小;
  区块波峰大小 = 1.0f - std::clamp(s, 0.001f, 0.999f);
}

void 区块::设置随机生成属性(eng::Vec2 偏离坐标, float 波峰大小, float 波峰取值,
                            std::unordered_map<区块坐标, 区块属性> 已知, std::map<int, std::vector<区块坐标>> 群) {
  随机偏离坐标 = 偏离坐标;
  区块波峰大小 = 波峰大小;
  特殊区块的波峰取值 = 波峰取值;
  已知区块 = std::move(已知);
  生态群 = std::move(群);
}

void 区块::清空区块记录() {
  已知区块.clear();
  生态群.clear();
  已解锁区块.clear();
  区块类型组.assign(全部区块类型.begin(), 全部区块类型.end());
  区块建筑生成::已知区块建筑.clear();
}

void 区块::重置为初始值() {
  清空区块记录();
  区块类型组.clear();
  随机偏离坐标 = {};
  区块波峰大小 = 0.01f;
  特殊区块的波峰取值 = 0.5f;
  区块大小 = 16;
  波峰覆盖 = nullptr;
  脚本.reset();
}
