#include "game/combat/生命周期结束事件基础.h"

#include "engine/core/engine.h"
#include "game/combat/子弹飞行基础.h"

namespace {
const char k订阅键 = 0;
}

bool 生命周期结束事件基础::添加事件(eng::Event<>& 列表) {
  退订();
  列表.add(this, &k订阅键, [this] { 事件(); });
  订阅_ = &列表;
  return true;
}

void 生命周期结束事件基础::退订() {
  if (订阅_ && 订阅来源_) 订阅_->remove(this, &k订阅键);
  订阅_ = nullptr;
  订阅来源_.reset();
}

void 生命周期结束事件基础::on_first_run() {
  if (auto* 飞行 = object().get<子弹飞行基础>()) {
    添加事件(飞行->生命周期结束事件);
    订阅来源_ = eng::Ref<eng::Component>(飞行);
  }
}

void 生命周期结束事件基础::on_destroy() { 退订(); }
