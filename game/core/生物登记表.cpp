/*
 * Keeps creatures in per-kind lists: 生物登记 adds an entry on first run, and either death message
 * removes one. 初始化 swaps in a new table, dropping earlier entries.
 */
#include "game/core/生物登记表.h"

#include <algorithm>


void 生物登记表::初始化() {
  std::map<生物类型, std::vector<eng::Ref<eng::Object>>> fresh;
  // Indexing alone creates the empty list.
  fresh[生物类型::召唤物];
  生物表 = std::move(fresh);
}

void 生物登记表::登记(生物类型 类型, eng::Object* val) {
  if (!val) return;
  生物表[类型].push_back(eng::Ref<eng::Object>(val));
}

void 生物登记表::注销(生物类型 类型, eng::Object* val) {
  if (!val) return;
  auto it = 生物表.find(类型);
  if (it == 生物表.end()) return;
  auto& list = it->second;
  auto pos = std::find(list.begin(), list.end(), eng::Ref<eng::Object>(val));
  if (pos != list.end()) list.erase(pos);
}

void 生物登记::on_first_run() {
  if (!物体) 物体 = object().ref();
  生物登记表::登记(类型, 物体.get());
}

void 生物登记::敌人死亡() { 生物登记表::注销(类型, &object()); }

void 生物登记::友方死亡() { 生物登记表::注销(类型, &object()); }
