/*
 * Turns building sets into placed buildings in three stages. Registration stores a set's buildings
 * by block offset. When a region forms, one fitting set per building kind is drawn and its offsets
 * are laid on the peak, which writes template path and child index into 已知区块建筑. Creating a block
 * later reads that entry and instantiates the child. Sets have to be registered before regions
 * form, since an unlisted set cannot be drawn.
 */
#include "game/world/区块建筑生成.h"

#include <cmath>
#include <unordered_set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/world/区块.h"
#include "game/world/区块建筑_建筑属性.h"

void 区块建筑生成::存_区块建筑数据() {
  eng::Object& set = object();
  std::map<区块坐标, 单个建筑属性> 群;
  for (size_t i = 0; i < set.child_count(); ++i) {
    eng::Object* c = set.child(i);
    // A child without the marker (a label, a floor mark) is not a building of the set.
    auto* 标记 = c ? c->get<区块建筑_建筑属性>() : nullptr;
    if (!标记) continue;
    // The index counts unmarked children too, because 建筑生成 later passes it to child() on the
    // loaded template.
    标记->建筑属性.所属父物体的子物体编号 = static_cast<int>(i);
    const eng::Vec3 p = c->local_position();
    // Children that round to the same block share a key, and the later one replaces the earlier.
    群[区块::获取区块坐标(p.x, p.y)] = 标记->建筑属性;
  }
  建筑.建筑群 = std::move(群);
  区块建筑数据列表.数据[所属区块类型][所属建筑类型][set.name] = 建筑;
}

void 区块建筑生成::计算区块建筑(区块坐标 波峰, const std::vector<区块坐标>& 区块, 区块类型 类型) {
  for (建筑类型 t : 全部建筑类型) 载入已知区块建筑(类型, t, 随机建筑(类型, t, 波峰, 区块), 波峰, 区块);
}

std::string 区块建筑生成::随机建筑(区块类型 块类型, 建筑类型 楼类型, 区块坐标 波峰,
                                   const std::vector<区块坐标>& 区块) {
  // Squared in floats: a far peak must not overflow the whole numbers.
  const float x = static_cast<float>(波峰.x), y = static_cast<float>(波峰.y);
  // The fraction is dropped before the test: a peak at (32, 16) lies 35.77 away and counts as 35,
  // so a least distance of 36 refuses it.
  const float 距离 = std::trunc(std::sqrt(x * x + y * y));
  const int 数量 = static_cast<int>(区块.size());
  const 区块建筑数据::名称表* 表 = 区块建筑数据列表.集合(块类型, 楼类型);
  if (!表) return {};
  std::vector<const std::string*> 候选;
  for (const auto& [名称, 数据] : *表)
    if (数据.是否满足条件(距离, 数量)) 候选.push_back(&名称);
  if (候选.empty()) return {};
  return *候选[static_cast<size_t>(eng::rng().range(0, static_cast<int>(候选.size())))];
}

void 区块建筑生成::载入已知区块建筑(区块类型 块类型, 建筑类型 楼类型, const std::string& 名称, 区块坐标 波峰,
                                    const std::vector<区块坐标>& 区块) {
  if (名称.empty()) return;
  const 区块建筑数据::名称表* 表 = 区块建筑数据列表.集合(块类型, 楼类型);
  const 建筑数据* 数据 = 表 ? 表->find(名称) : nullptr;
  if (!数据) {
    eng::log_warning("区块建筑生成: 没有建筑群 " + 名称);
    return;
  }
  const std::unordered_set<区块坐标> 群(区块.begin(), 区块.end());
  const std::string 地址 = 建筑模板路径(块类型, 楼类型, 名称);
  for (const auto& [偏移, 属性] : 数据->建筑群) {
    // With the peak at (32, 16), an offset of (-16, 0) lands on block (16, 16).
    const 区块坐标 b = 波峰 + 偏移;
    const 建筑地址 a{地址, 属性.所属父物体的子物体编号};
    if (群.contains(b)) {
      // A block keeps the first building it was given.
      if (!已知区块建筑.contains(b)) 已知区块建筑[b][楼类型] = a;
    } else if (属性.生成类型 == 单个建筑生成类型::必要的) {
      auto& 项 = 已知区块建筑[b];
      项.clear();
      项[楼类型] = a;
    }
  }
}

void 区块建筑生成::建筑生成(eng::Vec3 point) {
  auto it = 已知区块建筑.find(区块::获取区块坐标(point));
  if (it == 已知区块建筑.end()) return;
  for (建筑类型 t : 全部建筑类型) {
    const 建筑地址* a = it->second.find(t);
    if (!a) continue;
    eng::Object* set = eng::load(a->地址);
    if (!set) continue;  // a missing building set places nothing
    eng::Object* b = set->child(static_cast<size_t>(a->子物体编号 < 0 ? set->child_count() : a->子物体编号));
    if (b) eng::instantiate(*b, point, b->angle());
  }
}

std::string 区块建筑生成::建筑模板路径(区块类型 块类型, 建筑类型 楼类型, const std::string& 名称) {
  return "地图建筑/" + std::string(区块类型名称(块类型)) + "/" + std::string(建筑类型名称(楼类型)) + "/" + 名称;
}
