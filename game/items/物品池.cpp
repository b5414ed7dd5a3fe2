#include "game/items/物品池.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

const std::vector<int>& 空组() {
  static const std::vector<int> 空;
  return 空;
}

}  // namespace

void 物品池::构建(const std::vector<物品组>& 等级物品组) {
  池.clear();
  auto 等级 = [&](size_t k) -> 物品组 { return k < 等级物品组.size() ? 等级物品组[k] : nullptr; };
  // Shared pools see every later change of their tier; a missing tier gets a list of its own.
  auto 共享 = [&](size_t k) {
    物品组 g = 等级(k);
    return g ? g : std::make_shared<std::vector<int>>();
  };
  auto 拷贝 = [&](std::initializer_list<size_t> ks) {
    auto g = std::make_shared<std::vector<int>>();
    for (size_t k : ks)
      if (物品组 t = 等级(k)) g->insert(g->end(), t->begin(), t->end());
    return g;
  };
  池[物品池类型::最低级] = (共享(0));
  池[物品池类型::低级] = (std::make_shared<std::vector<int>>(std::vector<int>{10001, 10002, 10004}));
  池[物品池类型::中级] = (共享(2));
  池[物品池类型::高级] = (共享(3));
  池[物品池类型::最高级] = (共享(3));
  池[物品池类型::武器_低级] = (共享(0));
  池[物品池类型::武器_中级] = (共享(1));
  池[物品池类型::武器_高级] = (共享(2));
  池[物品池类型::抽奖机] = (std::make_shared<std::vector<int>>());
  池[物品池类型::宝箱_武器] = (拷贝({0, 1, 2, 3}));
  池[物品池类型::宝箱_道具] = (拷贝({0, 1, 2, 3}));
  // The chip pool takes the tiers from 2 up that exist; a fifth tier is optional.
  池[物品池类型::芯片] = (拷贝({2, 3, 4}));
  if (等级物品组.size() < 4)
    eng::log_warning("物品池: 只有 " + std::to_string(等级物品组.size()) + " 个道具等级, 缺少的等级不提供物品");
}

const std::vector<int>& 物品池::内容(物品池类型 类型) {
  const 物品组* g = 池.find(类型);
  return g && *g ? **g : 空组();
}

std::optional<int> 物品池::抽取(物品池类型 类型) {
  const std::vector<int>& g = 内容(类型);
  if (g.empty()) return std::nullopt;
  return g[static_cast<size_t>(eng::rng().range(0, static_cast<int32_t>(g.size())))];
}
