/*
 * Creates the creatures from a timed routine and notes a handle to each, which is what the later
 * removal works from.
 */
#include "game/combat/攻击方式_召唤.h"

#include "engine/core/engine.h"
#include "game/core/消息.h"
#include "game/core/物品缓存.h"

攻击方式_召唤::攻击方式_召唤(const 攻击方式_召唤& o)
    : eng::Comp<攻击方式_召唤, 攻击方式>(o), 阵营(o.阵营), 发射器(o.发射器), 召唤(o.召唤) {}

攻击方式_召唤::攻击方式_召唤(std::vector<eng::Ref<eng::Object>> 召唤_, eng::Ref<eng::Object> 发射器_, ::阵营 阵营_)
    : 阵营(阵营_), 发射器(发射器_), 召唤(std::move(召唤_)) {}

void 攻击方式_召唤::开始召唤() { 运行(召唤_全部()); }

eng::Routine 攻击方式_召唤::召唤_全部() {
  auto 自身 = 保持();
  // Keeps 攻击中() true across the waits and releases it on every way out, including the early
  // return.
  单次守卫 守卫(*this);
  co_await eng::wait(0.1);
  for (size_t i = 0; i < 召唤.size(); ++i) {
    if (i > 0) co_await eng::wait(1.0);
    eng::Object* L = 发射器.get();
    if (!L) co_return;
    // The index is checked again because the list may have been shortened during the wait.
    eng::Object* 模板 = i < 召唤.size() ? 召唤[i].get() : nullptr;
    eng::Object* o = 物品缓存::取_普通缓存组(模板, L->position(), eng::Vec3{0, 0, L->angle()}, nullptr);
    if (!o) continue;
    eng::send(L, 消息::播放);
    召唤物.push_back(o->ref());
    eng::send(o, 消息::初始化_阵营, 阵营);
    o->set_local_scale(L->world_scale());
  }
}

void 攻击方式_召唤::删除召唤物() {
  for (const eng::Ref<eng::Object>& r : 召唤物)
    if (eng::Object* o = r.get()) eng::destroy(o);
  召唤物.clear();
}
