// What every projectile hook shares: it keeps the record the projectile
// receives, subscribes its action to one of the projectile's event lists when
// it first runs, and unsubscribes when removed or destroyed.
#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/message.h"
#include "game/core/伤害参数类.h"
#include "game/core/消息.h"

class 子弹钩子基础 : public eng::Comp<子弹钩子基础> {
 public:
  /// The record of the projectile, unchanged.
  std::shared_ptr<伤害参数类> 伤害参数;

  static void messages(eng::MessageTable& t) { t.on<&子弹钩子基础::设置子弹伤害>(消息::设置子弹伤害); }

  virtual void 设置子弹伤害(std::shared_ptr<伤害参数类> 参数) { 伤害参数 = std::move(参数); }
  /// Subscribes 事件 to 列表 (tied to this component); true when subscribed.
  bool 添加事件(eng::Event<>& 列表);
  /// The action; kinds override it.
  virtual void 事件() {}

  void on_destroy() override { 退订(); }

 protected:
  /// Subscribes to 列表 owned by 来源 (the list goes with that component).
  void 订阅(eng::Event<>& 列表, eng::Component& 来源);
  /// Takes the hook out of its list (a once-only hook after its first use).
  void 退订();

 private:
  eng::Event<>* 订阅_ = nullptr;
  eng::Ref<eng::Component> 订阅来源_;
};
