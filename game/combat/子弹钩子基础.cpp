/*
 * The component and the address of 订阅键 identify an entry; a list is unsubscribed from only while
 * its recorded owner still exists.
 */
#include "game/combat/子弹钩子基础.h"

namespace {
const char k订阅键 = 0;
}

bool 子弹钩子基础::添加事件(eng::Event<>& 列表) {
  退订();
  列表.add(this, &k订阅键, [this] { 事件(); });
  订阅_ = &列表;
  return true;
}

void 子弹钩子基础::订阅(eng::Event<>& 列表, eng::Component& 来源) {
  添加事件(列表);
  订阅来源_ = eng::Ref<eng::Component>(&来源);
}

void 子弹钩子基础::退订() {
  if (订阅_ && 订阅来源_) 订阅_->remove(this, &k订阅键);
  订阅_ = nullptr;
  订阅来源_.reset();
}
