#include "game/world/随机生成区块.h"

#include <utility>

#include "engine/core/engine.h"
#include "game/world/区块.h"

void 随机生成区块::on_first_run() {
  eng::Object& o = object();
  // Found again for every block: a handle kept from an earlier map must not be trusted.
  par = eng::find("区块");
  const eng::Vec3 pos = o.position();
  波峰高度 = 区块::计算波峰(pos);
  排序(区块划分);
  if (const 生成区块方式* m = 选择(区块划分, 波峰高度)) {
    if (eng::Object* tpl = m->生成区块.get()) {
      if (eng::Object* t = eng::instantiate(*tpl, pos, o.angle(), &o))
        t->name = 区块名称(区块::获取区块坐标(pos));
    }
  }
  if (eng::Object* p = par.get(); p && p != &o) o.set_parent(p);
}

void 随机生成区块::排序(std::vector<生成区块方式>& 方式) {
  // A bubble sort that swaps only on strictly greater thresholds, so it is stable.
  const size_t n = 方式.size();
  for (size_t i = 0; i + 1 < n; ++i)
    for (size_t j = 0; j + 1 < n - i; ++j)
      if (方式[j + 1].波峰高度取值 > 方式[j].波峰高度取值) std::swap(方式[j], 方式[j + 1]);
}

const 生成区块方式* 随机生成区块::选择(const std::vector<生成区块方式>& 已排序, float 波峰) {
  for (const 生成区块方式& m : 已排序)
    if (m.波峰高度取值 < 波峰) return &m;
  return nullptr;
}

std::string 随机生成区块::区块名称(区块坐标 b) {
  return "(" + std::to_string(b.x) + ", " + std::to_string(b.y) + ")";
}
