/*
 * Collects named reset steps in one list and runs them on request. A run start goes through a
 * filtered, sorted view of the entries, while a full reset walks the list as entered.
 */
#include "game/core/运行重置.h"

#include <algorithm>

#include "engine/core/log.h"

namespace 运行重置 {

bool 重置表::登记(项 entry) {
  if (entry.名称.empty() || (!entry.初始值 && !entry.开局)) {
    eng::log_error("运行重置: 登记被拒绝, 没有名称或没有任何步骤: " + entry.名称);
    return false;
  }
  if (含有(entry.名称)) {
    eng::log_error("运行重置: 重复登记 " + entry.名称);
    return false;
  }
  项_.push_back(std::move(entry));
  return true;
}

bool 重置表::登记(std::string 名称, std::function<void()> 初始值) {
  // 顺序 has no effect here, since entries with an empty 开局 never reach the sort.
  return 登记(项{.名称 = std::move(名称), .初始值 = std::move(初始值), .开局 = {}, .顺序 = 开局顺序::玩家状态});
}

bool 重置表::登记(std::string 名称, 开局顺序 顺序, std::function<void()> 开局, std::function<void()> 初始值) {
  return 登记(项{.名称 = std::move(名称), .初始值 = std::move(初始值), .开局 = std::move(开局), .顺序 = 顺序});
}

std::vector<const 项*> 重置表::开局次序() const {
  std::vector<const 项*> steps;
  for (const 项& e : 项_)
    if (e.开局) steps.push_back(&e);
  // Stability keeps entry order within a step: 商店, then 玩家状态 A and B, run as A, B, 商店.
  std::stable_sort(steps.begin(), steps.end(), [](const 项* a, const 项* b) { return a->顺序 < b->顺序; });
  return steps;
}

void 重置表::开局() const {
  for (const 项* e : 开局次序()) e->开局();
}

void 重置表::全部重置() const {
  for (const 项& e : 项_)
    if (e.初始值) e.初始值();
}

std::vector<std::string> 重置表::名称() const {
  std::vector<std::string> out;
  for (const 项& e : 项_) out.push_back(e.名称);
  return out;
}

std::vector<std::string> 重置表::开局名称() const {
  std::vector<std::string> out;
  for (const 项* e : 开局次序()) out.push_back(e->名称);
  return out;
}

bool 重置表::含有(const std::string& 名称) const {
  return std::any_of(项_.begin(), 项_.end(), [&](const 项& e) { return e.名称 == 名称; });
}

重置表& 全局() {
  // Built on the first call, so it exists however early an entry is made.
  static 重置表 表;
  return 表;
}

}  // namespace 运行重置
